#pragma once

#include "script/Limits.h"
#include "script/Operators.h"
#include "script/Program.h"
#include "script/Value.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace script {

// Runs parsed programs against one global state (variables, constants,
// procedures) that lives as long as the interpreter. Errors leave as
// ScriptError; Engine turns them into values.
class Interpreter {
 public:
  using Clock = std::function<QDateTime()>;

  Interpreter();

  void run(const Program& program);
  Value evaluate(const Expr& expression);
  // Fast path for evaluating a bare name; nullopt when it is not a plain variable or constant.
  std::optional<Value> globalValue(const QString& key) const;
  QStringList globalNames() const { return m_globalOrder; }
  void reset();

  const QLocale& locale() const { return m_locale; }
  void setLocale(const QLocale& locale) { m_locale = locale; }
  QDateTime now() const;
  void setClock(Clock clock) { m_clock = std::move(clock); }
  const Limits& limits() const { return m_limits; }
  void setLimits(const Limits& limits) { m_limits = limits; }
  Operators operators() const { return Operators(m_locale); }

  // Throw "Out of string space" / "Out of memory" past the configured limits, the memory budget
  // over everything the script keeps included.
  void checkStringLength(std::int64_t length);
  void checkArrayElements(std::int64_t count);

 private:
  struct Variable {
    Value value;
    bool isConst = false;
  };
  using Scope = std::unordered_map<QString, Variable>;
  struct ProcedureEntry {
    std::shared_ptr<const Procedure> procedure;
    bool optionExplicit = false;
  };
  struct Frame {
    const Procedure* procedure = nullptr;
    bool optionExplicit = false;
    bool resumeNext = false;
    Scope locals;
    std::unordered_map<QString, Variable*> references;
  };
  struct ErrState {
    std::int32_t number = 0;
    QString description;
    QString source;
  };
  enum class Flow { Normal, ExitFor, ExitDo, ExitProcedure };
  struct ForLoop {
    Value step;
    double last = 0.0;
    double increment = 0.0;
    Variable* counter = nullptr;
  };

  // An array element passed to a ByRef parameter: copied in, and written back after the call.
  struct ElementReference {
    Variable* array = nullptr;
    std::vector<std::int64_t> indexes;
    QString parameterKey;
    Value read() const;
  };

  class FrameGuard;

  void beginRun();
  Frame& frame() { return *m_frames.back(); }
  void countStep();
  void checkStack() const;
  void noteAllocation(std::int64_t bytes);
  std::int64_t keptBytes() const;

  Flow execBlock(const Block& block);
  Flow execStatement(const Statement& statement);
  Flow execIf(const Statement& statement);
  Flow execSelect(const Statement& statement);
  Flow execFor(const Statement& statement);
  ForLoop forHeader(const Statement& statement);
  bool caseMatches(const Value& subject, const Expr& candidate);
  Flow execForEach(const Statement& statement);
  Flow execDo(const Statement& statement);
  void execDim(const Statement& statement);
  void execReDim(const Statement& statement);
  void execConst(const Statement& statement);
  void execErase(const Statement& statement);
  void execCall(const Statement& statement);
  void assign(const Expr& target, Value value);

  Value eval(const Expr& expr);
  Value evalNode(const Expr& expr);
  Value evalBinary(const Expr& expr);
  Value evalName(const Expr& expr);
  Value evalCall(const Expr& expr);
  Value evalIndex(const Expr& expr);
  Value evalMember(const Expr& expr);
  Value callErrMethod(const Expr& member, const std::vector<ExprPtr>& args);
  Value callNamed(const Expr& site, const std::vector<ExprPtr>& args);
  Value callProcedure(const ProcedureEntry& entry, const std::vector<ExprPtr>& args,
                      const Expr& site);
  std::optional<ElementReference> arrayElement(const Expr& arg);
  void writeBack(const std::vector<ElementReference>& elements, Frame& callee);
  Value callBuiltin(const Expr& site, const std::vector<ExprPtr>& args);
  std::vector<std::int64_t> indexes(const std::vector<ExprPtr>& args);
  std::vector<std::int32_t> bounds(const std::vector<ExprPtr>& args);
  bool truth(const Value& value) const;
  // nullopt when the test failed and On Error Resume Next noted the error.
  std::optional<bool> condition(const Expr& test);
  // True when On Error Resume Next is on and took the error; false when it must propagate.
  bool noteUnderResumeNext(const class ScriptError& error);

  Variable* findVariable(const QString& key);
  Variable& writableVariable(const Expr& name);
  Variable& declareVariable(const QString& key, const QString& name);
  const ProcedureEntry* findProcedure(const QString& key) const;
  void setErr(const class ScriptError& error);
  void clearErr();

  Scope m_globals;
  QStringList m_globalOrder;
  std::unordered_map<QString, ProcedureEntry> m_procedures;
  Frame m_globalFrame;
  std::vector<Frame*> m_frames;
  ErrState m_err;
  QLocale m_locale;
  Clock m_clock;
  Limits m_limits;
  std::int64_t m_steps = 0;
  // The memory the script kept when last counted, and what it has made since: together an upper
  // bound of what it keeps now, so the values are only counted when that bound passes the budget.
  std::int64_t m_countedBytes = 0;
  std::int64_t m_newBytes = 0;
  int m_callDepth = 0;
  const char* m_stackBase = nullptr;
};

} // namespace script
