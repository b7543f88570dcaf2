#pragma once

#include "script/Expr.h"

#include <QString>

#include <memory>
#include <vector>

namespace script {

struct Statement;
using StatementPtr = std::unique_ptr<Statement>;
using Block = std::vector<StatementPtr>;

// One parsed statement; which fields are used depends on the kind.
struct Statement {
  enum class Kind {
    Assign,
    Set,
    Call,
    Dim,
    ReDim,
    Const,
    Erase,
    If,
    Select,
    For,
    ForEach,
    Do,
    Exit,
    OnErrorResumeNext,
    OnErrorGotoZero,
  };

  enum class ExitKind { For, Do, Sub, Function };

  struct Declaration {
    QString name;
    QString key;
    int line = 0;
    int column = 0;
    std::vector<ExprPtr> bounds; // Dim a(3, 4) / ReDim a(n)
    bool isArray = false;        // Dim a() too
    ExprPtr value;               // Const
  };

  struct Branch {
    ExprPtr condition;           // null for Else / Case Else
    std::vector<ExprPtr> values; // Case values
    Block body;
  };

  Kind kind = Kind::Call;
  int line = 0;
  int column = 0;

  ExprPtr target; // Assign, Set, Call, For/ForEach variable (a Name)
  ExprPtr value;  // Assign, Set, Select subject, For start, ForEach collection, Do condition
  ExprPtr limit;  // For end
  ExprPtr step;   // For step
  std::vector<ExprPtr> args; // Call arguments
  std::vector<Declaration> declarations;
  bool preserve = false;
  std::vector<Branch> branches; // If, Select
  Block body;                   // loops
  bool conditionFirst = true;   // Do While/Until ... Loop vs Do ... Loop While/Until
  bool until = false;
  ExitKind exitKind = ExitKind::For;
};

} // namespace script
