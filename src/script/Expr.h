#pragma once

#include "script/Value.h"

#include <QString>

#include <memory>
#include <vector>

namespace script {

// One node of a parsed expression.
struct Expr {
  enum class Kind {
    Literal,
    Name,   // x
    Call,   // x(args): array element or procedure call, decided at run time
    Index,  // expr(args) after another call, as in Split(s)(1)
    Member, // object.name[(args)]; only Err has members
    Unary,
    Binary,
  };

  enum class Op {
    None,
    Power,
    Negate,
    Identity,
    Multiply,
    Divide,
    IntegerDivide,
    Modulo,
    Add,
    Subtract,
    Concat,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    Is,
    Not,
    And,
    Or,
    Xor,
    Eqv,
    Imp,
  };

  Kind kind = Kind::Literal;
  Op op = Op::None;
  int line = 0;
  int column = 0;
  // Longest chain of nested nodes below and including this one.
  int depth = 1;
  // Written in parentheses: passed by value even to a ByRef parameter.
  bool parenthesized = false;
  Value literal;
  QString name;                            // as written
  QString key;                             // lower case
  std::unique_ptr<Expr> object;            // Index, Member, Unary, Binary (left)
  std::unique_ptr<Expr> right;             // Binary
  std::vector<std::unique_ptr<Expr>> args; // Call, Index, Member
  bool hasArgumentList = false;            // "f()" as opposed to "f"
};

using ExprPtr = std::unique_ptr<Expr>;

} // namespace script
