#include "script/Interpreter.h"

#include "script/ArrayData.h"
#include "script/Builtins.h"
#include "script/Coercion.h"
#include "script/Lexer.h"
#include "script/MemoryTally.h"
#include "script/ScriptError.h"

#include <algorithm>
#include <utility>

namespace script {

namespace {

// Native stack a single run may use before it stops with "Out of stack space".
constexpr std::ptrdiff_t StackBudget = 2 * 1024 * 1024;

bool isLimitError(const ScriptError& error) {
  return error.isFatal();
}

} // namespace

class Interpreter::FrameGuard {
 public:
  FrameGuard(Interpreter& interpreter, Frame& frame) : m_interpreter(interpreter) {
    m_interpreter.m_frames.push_back(&frame);
  }
  ~FrameGuard() { m_interpreter.m_frames.pop_back(); }
  FrameGuard(const FrameGuard&) = delete;
  FrameGuard& operator=(const FrameGuard&) = delete;

 private:
  Interpreter& m_interpreter;
};

Interpreter::Interpreter() : m_locale(QLocale()) {
  m_frames.push_back(&m_globalFrame);
}

QDateTime Interpreter::now() const {
  return m_clock ? m_clock() : QDateTime::currentDateTime();
}

void Interpreter::reset() {
  m_globals.clear();
  m_globalOrder.clear();
  m_procedures.clear();
  m_err = ErrState{};
  m_countedBytes = 0;
  m_newBytes = 0;
}

void Interpreter::checkStringLength(std::int64_t length) {
  if (length > m_limits.maxStringLength) {
    throw ScriptError::fatalLimit(
        errc::OutOfStringSpace,
        QStringLiteral("Out of string space: text longer than %1 characters")
            .arg(m_limits.maxStringLength));
  }
  noteAllocation(length * static_cast<std::int64_t>(sizeof(QChar)));
}

void Interpreter::checkArrayElements(std::int64_t count) {
  if (count < 0 || count > m_limits.maxArrayElements) {
    throw ScriptError::fatalLimit(errc::OutOfMemory,
                                  QStringLiteral("Out of memory: array larger than %1 elements")
                                      .arg(m_limits.maxArrayElements));
  }
  noteAllocation(count * static_cast<std::int64_t>(sizeof(Value)));
}

// Counting every kept value at each new text would make a script quadratic; they are counted
// only when what was kept plus what was made since could pass the budget, and then not again
// before a further sixty-fourth of it was made, which is all the budget may be exceeded by.
void Interpreter::noteAllocation(std::int64_t bytes) {
  m_newBytes += bytes;
  const std::int64_t budget = m_limits.maxMemoryBytes;
  if (m_countedBytes + m_newBytes <= budget || m_newBytes < budget / 64) {
    return;
  }
  m_countedBytes = keptBytes();
  m_newBytes = 0;
  if (m_countedBytes + bytes > budget) {
    throw ScriptError::fatalLimit(
        errc::OutOfMemory,
        QStringLiteral("Out of memory: the script's texts and arrays take more than %1 MiB")
            .arg(budget / (1024 * 1024)));
  }
}

std::int64_t Interpreter::keptBytes() const {
  MemoryTally tally;
  for (const auto& [key, variable] : m_globals) {
    tally.add(variable.value);
  }
  for (const Frame* active : m_frames) {
    for (const auto& [key, variable] : active->locals) {
      tally.add(variable.value);
    }
  }
  return tally.bytes();
}

void Interpreter::beginRun() {
  m_steps = 0;
  m_callDepth = 0;
  m_stackBase = static_cast<const char*>(__builtin_frame_address(0));
  m_frames.assign(1, &m_globalFrame);
}

void Interpreter::countStep() {
  if (++m_steps > m_limits.maxStatements) {
    throw ScriptError::fatalLimit(
        errc::ExecutionLimit,
        QStringLiteral("Script ran too long: more than %1 statements executed")
            .arg(m_limits.maxStatements));
  }
}

void Interpreter::checkStack() const {
  const auto* here = static_cast<const char*>(__builtin_frame_address(0));
  if (m_stackBase != nullptr && m_stackBase - here > StackBudget) {
    throw ScriptError::fatalLimit(errc::OutOfStackSpace,
                                  ScriptError::standardDescription(errc::OutOfStackSpace));
  }
}

void Interpreter::run(const Program& program) {
  beginRun();
  // Procedures are known before any statement runs, wherever they appear;
  // a later definition replaces an earlier one with the same name.
  for (const auto& procedure : program.procedures) {
    m_procedures[procedure->key] = ProcedureEntry{procedure, program.optionExplicit};
  }
  for (const QString& name : program.globalNames) {
    declareVariable(Lexer::lowerKey(name), name);
  }
  m_globalFrame.optionExplicit = program.optionExplicit;
  m_globalFrame.resumeNext = false;
  execBlock(program.statements);
}

Value Interpreter::evaluate(const Expr& expression) {
  beginRun();
  m_globalFrame.optionExplicit = false;
  m_globalFrame.resumeNext = false;
  return eval(expression);
}

std::optional<Value> Interpreter::globalValue(const QString& key) const {
  const auto it = m_globals.find(key);
  if (it == m_globals.end()) {
    return std::nullopt;
  }
  return it->second.value;
}

// ---- variables ----

Interpreter::Variable* Interpreter::findVariable(const QString& key) {
  Frame& current = frame();
  if (current.procedure != nullptr) {
    const auto ref = current.references.find(key);
    if (ref != current.references.end()) {
      return ref->second;
    }
    const auto local = current.locals.find(key);
    if (local != current.locals.end()) {
      return &local->second;
    }
  }
  const auto global = m_globals.find(key);
  return global == m_globals.end() ? nullptr : &global->second;
}

Interpreter::Variable& Interpreter::declareVariable(const QString& key, const QString& name) {
  const auto [it, inserted] = m_globals.try_emplace(key);
  if (inserted) {
    m_globalOrder.append(name);
  }
  return it->second;
}

Interpreter::Variable& Interpreter::writableVariable(const Expr& name) {
  if (Variable* variable = findVariable(name.key)) {
    if (variable->isConst) {
      throw ScriptError::standard(errc::IllegalAssignment, ScriptError::quoted(name.name));
    }
    return *variable;
  }
  if (name.key == QLatin1String("err") ||
      (name.key.startsWith(QLatin1String("vb")) && Builtins::constant(name.key))) {
    throw ScriptError::standard(errc::IllegalAssignment, ScriptError::quoted(name.name));
  }
  if (frame().optionExplicit) {
    throw ScriptError::standard(errc::VariableUndefined, ScriptError::quoted(name.name));
  }
  if (frame().procedure != nullptr) {
    return frame().locals[name.key];
  }
  return declareVariable(name.key, name.name);
}

const Interpreter::ProcedureEntry* Interpreter::findProcedure(const QString& key) const {
  const auto it = m_procedures.find(key);
  return it == m_procedures.end() ? nullptr : &it->second;
}

void Interpreter::setErr(const ScriptError& error) {
  m_err.number = error.number();
  m_err.description = error.description();
  m_err.source = error.source().isEmpty() ? QStringLiteral("Microsoft VBScript runtime error")
                                          : error.source();
}

void Interpreter::clearErr() {
  m_err = ErrState{};
}

bool Interpreter::noteUnderResumeNext(const ScriptError& error) {
  if (!frame().resumeNext || isLimitError(error)) {
    return false;
  }
  setErr(error);
  return true;
}

std::optional<bool> Interpreter::condition(const Expr& test) {
  try {
    return truth(eval(test));
  } catch (const ScriptError& error) {
    if (!noteUnderResumeNext(error)) {
      throw;
    }
    return std::nullopt;
  }
}

bool Interpreter::truth(const Value& value) const {
  if (value.isNull()) {
    return false;
  }
  if (value.isArray() || value.type() == Value::Type::Nothing) {
    throw ScriptError::standard(errc::TypeMismatch);
  }
  return Coercion::toBoolean(value, m_locale);
}

// ---- statements ----

Interpreter::Flow Interpreter::execBlock(const Block& block) {
  for (const StatementPtr& statement : block) {
    if (!frame().resumeNext) {
      const Flow flow = execStatement(*statement);
      if (flow != Flow::Normal) {
        return flow;
      }
      continue;
    }
    try {
      const Flow flow = execStatement(*statement);
      if (flow != Flow::Normal) {
        return flow;
      }
    } catch (const ScriptError& error) {
      // On Error Resume Next: note the error and carry on with the next statement.
      if (!noteUnderResumeNext(error)) {
        throw;
      }
    }
  }
  return Flow::Normal;
}

Interpreter::Flow Interpreter::execStatement(const Statement& statement) {
  countStep();
  checkStack();
  try {
    switch (statement.kind) {
    case Statement::Kind::Assign:
      assign(*statement.target, eval(*statement.value));
      return Flow::Normal;
    case Statement::Kind::Set: {
      Value value = eval(*statement.value);
      if (value.type() != Value::Type::Nothing) {
        throw ScriptError::standard(errc::ObjectRequired);
      }
      assign(*statement.target, std::move(value));
      return Flow::Normal;
    }
    case Statement::Kind::Call:
      execCall(statement);
      return Flow::Normal;
    case Statement::Kind::Dim:
      execDim(statement);
      return Flow::Normal;
    case Statement::Kind::ReDim:
      execReDim(statement);
      return Flow::Normal;
    case Statement::Kind::Const:
      execConst(statement);
      return Flow::Normal;
    case Statement::Kind::Erase:
      execErase(statement);
      return Flow::Normal;
    case Statement::Kind::If:
      return execIf(statement);
    case Statement::Kind::Select:
      return execSelect(statement);
    case Statement::Kind::For:
      return execFor(statement);
    case Statement::Kind::ForEach:
      return execForEach(statement);
    case Statement::Kind::Do:
      return execDo(statement);
    case Statement::Kind::Exit:
      switch (statement.exitKind) {
      case Statement::ExitKind::For:
        return Flow::ExitFor;
      case Statement::ExitKind::Do:
        return Flow::ExitDo;
      default:
        return Flow::ExitProcedure;
      }
    case Statement::Kind::OnErrorResumeNext:
      frame().resumeNext = true;
      clearErr();
      return Flow::Normal;
    case Statement::Kind::OnErrorGotoZero:
      frame().resumeNext = false;
      clearErr();
      return Flow::Normal;
    }
  } catch (ScriptError& error) {
    if (!error.hasPosition()) {
      error.setPosition(statement.line, statement.column);
    }
    throw;
  }
  return Flow::Normal;
}

// A failed test under On Error Resume Next goes on with the next statement, which is the
// first one of the branch the test opens: shops' files rely on VBScript doing so.
Interpreter::Flow Interpreter::execIf(const Statement& statement) {
  for (const Statement::Branch& branch : statement.branches) {
    if (!branch.condition) {
      return execBlock(branch.body);
    }
    const std::optional<bool> holds = condition(*branch.condition);
    if (!holds || *holds) {
      return execBlock(branch.body);
    }
  }
  return Flow::Normal;
}

bool Interpreter::caseMatches(const Value& subject, const Expr& candidate) {
  try {
    const auto order = operators().order(subject, eval(candidate));
    return order && *order == 0;
  } catch (const ScriptError& error) {
    if (!noteUnderResumeNext(error)) {
      throw;
    }
    return true;
  }
}

Interpreter::Flow Interpreter::execSelect(const Statement& statement) {
  Value subject;
  try {
    subject = eval(*statement.value);
  } catch (const ScriptError& error) {
    if (!noteUnderResumeNext(error) || statement.branches.empty()) {
      throw;
    }
    // The next statement is the first one of the first Case.
    return execBlock(statement.branches.front().body);
  }
  for (const Statement::Branch& branch : statement.branches) {
    const bool matches =
        branch.values.empty() ||
        std::any_of(branch.values.begin(), branch.values.end(),
                    [&](const ExprPtr& candidate) { return caseMatches(subject, *candidate); });
    if (matches) {
      return execBlock(branch.body);
    }
  }
  return Flow::Normal;
}

Interpreter::ForLoop Interpreter::forHeader(const Statement& statement) {
  const Value start = eval(*statement.value);
  const Value end = eval(*statement.limit);
  ForLoop loop;
  loop.step = statement.step ? eval(*statement.step) : Value::integer(1);
  loop.last = Coercion::toDouble(end, m_locale);
  loop.increment = Coercion::toDouble(loop.step, m_locale);
  Coercion::toDouble(start, m_locale);
  loop.counter = &writableVariable(*statement.target);
  loop.counter->value = start;
  return loop;
}

Interpreter::Flow Interpreter::execFor(const Statement& statement) {
  ForLoop loop;
  try {
    loop = forHeader(statement);
  } catch (const ScriptError& error) {
    if (!noteUnderResumeNext(error)) {
      throw;
    }
    // The next statement is the body's first; without bounds the loop cannot go round again.
    const Flow flow = execBlock(statement.body);
    return flow == Flow::ExitFor ? Flow::Normal : flow;
  }
  const Operators ops = operators();
  while (true) {
    countStep();
    const double position = Coercion::toDouble(loop.counter->value, m_locale);
    if (loop.increment >= 0 ? position > loop.last : position < loop.last) {
      return Flow::Normal;
    }
    const Flow flow = execBlock(statement.body);
    if (flow == Flow::ExitFor) {
      return Flow::Normal;
    }
    if (flow != Flow::Normal) {
      return flow;
    }
    loop.counter->value = ops.add(loop.counter->value, loop.step);
  }
}

Interpreter::Flow Interpreter::execForEach(const Statement& statement) {
  const Value collection = eval(*statement.value);
  if (!collection.isArray()) {
    throw ScriptError::standard(errc::NotACollection);
  }
  Variable& element = writableVariable(*statement.target);
  for (const Value& item : collection.arrayData().values()) {
    countStep();
    element.value = item;
    const Flow flow = execBlock(statement.body);
    if (flow == Flow::ExitFor) {
      return Flow::Normal;
    }
    if (flow != Flow::Normal) {
      return flow;
    }
  }
  return Flow::Normal;
}

Interpreter::Flow Interpreter::execDo(const Statement& statement) {
  const auto keepGoing = [&]() {
    const std::optional<bool> holds = condition(*statement.value);
    if (!holds) {
      // The next statement after a failed test at the top is the body's first; at the
      // bottom it is the one after the loop.
      return statement.conditionFirst;
    }
    return statement.until ? !*holds : *holds;
  };
  while (true) {
    countStep();
    if (statement.value && statement.conditionFirst && !keepGoing()) {
      return Flow::Normal;
    }
    const Flow flow = execBlock(statement.body);
    if (flow == Flow::ExitDo) {
      return Flow::Normal;
    }
    if (flow != Flow::Normal) {
      return flow;
    }
    if (statement.value && !statement.conditionFirst && !keepGoing()) {
      return Flow::Normal;
    }
  }
}

std::vector<std::int32_t> Interpreter::bounds(const std::vector<ExprPtr>& args) {
  std::vector<std::int32_t> result;
  result.reserve(args.size());
  for (const ExprPtr& arg : args) {
    const std::int32_t upper = Coercion::toLong(eval(*arg), m_locale);
    if (upper < -1) {
      throw ScriptError::standard(errc::SubscriptOutOfRange);
    }
    result.push_back(upper);
  }
  if (result.size() > 60) {
    throw ScriptError::standard(errc::SubscriptOutOfRange);
  }
  checkArrayElements(ArrayData::elementCount(result));
  return result;
}

void Interpreter::execDim(const Statement& statement) {
  for (const Statement::Declaration& declaration : statement.declarations) {
    Variable& variable = frame().procedure != nullptr
                             ? frame().locals[declaration.key]
                             : declareVariable(declaration.key, declaration.name);
    if (!declaration.isArray) {
      continue;
    }
    if (declaration.bounds.empty()) {
      variable.value = Value::array(std::make_shared<ArrayData>());
      continue;
    }
    auto data = std::make_shared<ArrayData>(bounds(declaration.bounds));
    data->setFixed(true);
    variable.value = Value::array(std::move(data));
    variable.isConst = false;
  }
}

void Interpreter::execReDim(const Statement& statement) {
  for (const Statement::Declaration& declaration : statement.declarations) {
    Variable* existing = findVariable(declaration.key);
    Variable& variable = existing != nullptr ? *existing
                         : frame().procedure != nullptr
                             ? frame().locals[declaration.key]
                             : declareVariable(declaration.key, declaration.name);
    if (variable.isConst) {
      throw ScriptError::standard(errc::IllegalAssignment, ScriptError::quoted(declaration.name));
    }
    std::vector<std::int32_t> upper = bounds(declaration.bounds);
    if (variable.value.isArray() && variable.value.arrayData().isFixed()) {
      throw ScriptError::standard(errc::ArrayFixed);
    }
    if (statement.preserve && variable.value.isArray() &&
        variable.value.arrayData().dimensions() > 0) {
      variable.value.mutableArray().redimension(std::move(upper), true);
    } else {
      variable.value = Value::array(std::make_shared<ArrayData>(std::move(upper)));
    }
  }
}

void Interpreter::execConst(const Statement& statement) {
  for (const Statement::Declaration& declaration : statement.declarations) {
    Value value = eval(*declaration.value);
    Variable& variable = frame().procedure != nullptr
                             ? frame().locals[declaration.key]
                             : declareVariable(declaration.key, declaration.name);
    variable.value = std::move(value);
    variable.isConst = true;
  }
}

void Interpreter::execErase(const Statement& statement) {
  for (const Statement::Declaration& declaration : statement.declarations) {
    Variable* variable = findVariable(declaration.key);
    if (variable == nullptr || !variable->value.isArray()) {
      throw ScriptError::standard(errc::TypeMismatch, ScriptError::quoted(declaration.name));
    }
    if (variable->value.arrayData().isFixed()) {
      ArrayData& data = variable->value.mutableArray();
      std::vector<std::int32_t> upper;
      for (int d = 0; d < data.dimensions(); ++d) {
        upper.push_back(data.upperBound(d));
      }
      data.redimension(std::move(upper), false);
    } else {
      variable->value = Value::array(std::make_shared<ArrayData>());
    }
  }
}

void Interpreter::execCall(const Statement& statement) {
  const Expr& target = *statement.target;
  if (target.kind == Expr::Kind::Member) {
    if (target.object->kind != Expr::Kind::Name || target.object->key != QLatin1String("err")) {
      throw ScriptError::standard(errc::ObjectRequired, ScriptError::quoted(target.object->name));
    }
    callErrMethod(target, target.hasArgumentList ? target.args : statement.args);
    return;
  }
  const Variable* variable = findVariable(target.key);
  if (variable != nullptr) {
    // A variable named as a statement: "x" alone, or "a(1)" which reads an element.
    if (!statement.args.empty() && variable->value.isArray()) {
      indexes(statement.args);
      return;
    }
    throw ScriptError::standard(errc::TypeMismatch, ScriptError::quoted(target.name));
  }
  callNamed(target, statement.args);
}

void Interpreter::assign(const Expr& target, Value value) {
  switch (target.kind) {
  case Expr::Kind::Name:
    writableVariable(target).value = std::move(value);
    return;
  case Expr::Kind::Call: {
    Variable* variable = findVariable(target.key);
    if (variable == nullptr || !variable->value.isArray()) {
      throw ScriptError::standard(errc::TypeMismatch, ScriptError::quoted(target.name));
    }
    if (variable->isConst) {
      throw ScriptError::standard(errc::IllegalAssignment, ScriptError::quoted(target.name));
    }
    const std::vector<std::int64_t> at = indexes(target.args);
    variable->value.mutableArray().at(at) = std::move(value);
    return;
  }
  case Expr::Kind::Member:
    if (target.object->kind == Expr::Kind::Name && target.object->key == QLatin1String("err")) {
      if (target.key == QLatin1String("number")) {
        m_err.number = Coercion::toLong(value, m_locale);
        return;
      }
      if (target.key == QLatin1String("description")) {
        m_err.description = Coercion::toString(value, m_locale);
        return;
      }
      if (target.key == QLatin1String("source")) {
        m_err.source = Coercion::toString(value, m_locale);
        return;
      }
      throw ScriptError::standard(errc::NotSupported, ScriptError::quoted(target.name));
    }
    throw ScriptError::standard(errc::ObjectRequired, ScriptError::quoted(target.object->name));
  default:
    throw ScriptError::standard(errc::IllegalAssignment);
  }
}

// ---- expressions ----

Value Interpreter::eval(const Expr& expr) {
  try {
    return evalNode(expr);
  } catch (ScriptError& error) {
    if (!error.hasPosition()) {
      error.setPosition(expr.line, expr.column);
    }
    throw;
  }
}

Value Interpreter::evalNode(const Expr& expr) {
  switch (expr.kind) {
  case Expr::Kind::Literal:
    return expr.literal;
  case Expr::Kind::Name:
    return evalName(expr);
  case Expr::Kind::Call:
    return evalCall(expr);
  case Expr::Kind::Index:
    return evalIndex(expr);
  case Expr::Kind::Member:
    return evalMember(expr);
  case Expr::Kind::Unary: {
    checkStack();
    const Value operand = eval(*expr.object);
    const Operators ops = operators();
    switch (expr.op) {
    case Expr::Op::Negate:
      return ops.negate(operand);
    case Expr::Op::Not:
      return ops.logicalNot(operand);
    default:
      if (operand.isArray() || operand.type() == Value::Type::Nothing) {
        throw ScriptError::standard(errc::TypeMismatch);
      }
      return operand;
    }
  }
  case Expr::Kind::Binary:
    return evalBinary(expr);
  }
  return Value();
}

Value Interpreter::evalBinary(const Expr& expr) {
  checkStack();
  const Value left = eval(*expr.object);
  const Value right = eval(*expr.right);
  const Operators ops = operators();
  Value result;
  switch (expr.op) {
  case Expr::Op::Power:
    return ops.power(left, right);
  case Expr::Op::Multiply:
    return ops.multiply(left, right);
  case Expr::Op::Divide:
    return ops.divide(left, right);
  case Expr::Op::IntegerDivide:
    return ops.integerDivide(left, right);
  case Expr::Op::Modulo:
    return ops.modulo(left, right);
  case Expr::Op::Add:
    result = ops.add(left, right);
    break;
  case Expr::Op::Subtract:
    return ops.subtract(left, right);
  case Expr::Op::Concat:
    result = ops.concat(left, right);
    break;
  case Expr::Op::Equal:
    return ops.compare(Operators::Comparison::Equal, left, right);
  case Expr::Op::NotEqual:
    return ops.compare(Operators::Comparison::NotEqual, left, right);
  case Expr::Op::Less:
    return ops.compare(Operators::Comparison::Less, left, right);
  case Expr::Op::Greater:
    return ops.compare(Operators::Comparison::Greater, left, right);
  case Expr::Op::LessEqual:
    return ops.compare(Operators::Comparison::LessEqual, left, right);
  case Expr::Op::GreaterEqual:
    return ops.compare(Operators::Comparison::GreaterEqual, left, right);
  case Expr::Op::Is:
    return ops.is(left, right);
  case Expr::Op::And:
    return ops.logicalAnd(left, right);
  case Expr::Op::Or:
    return ops.logicalOr(left, right);
  case Expr::Op::Xor:
    return ops.logicalXor(left, right);
  case Expr::Op::Eqv:
    return ops.logicalEqv(left, right);
  case Expr::Op::Imp:
    return ops.logicalImp(left, right);
  default:
    throw ScriptError::standard(errc::SyntaxError);
  }
  if (result.isString()) {
    checkStringLength(result.string().size());
  }
  return result;
}

Value Interpreter::evalName(const Expr& expr) {
  if (const Variable* variable = findVariable(expr.key)) {
    return variable->value;
  }
  if (expr.key == QLatin1String("err")) {
    return Value::longValue(m_err.number);
  }
  if (const ProcedureEntry* entry = findProcedure(expr.key)) {
    return callProcedure(*entry, {}, expr);
  }
  if (auto constant = Builtins::constant(expr.key)) {
    return *constant;
  }
  if (Builtins::isFunction(expr.key) || Builtins::isForbidden(expr.key)) {
    return callBuiltin(expr, {});
  }
  if (frame().optionExplicit) {
    throw ScriptError::standard(errc::VariableUndefined, ScriptError::quoted(expr.name));
  }
  return Value();
}

std::vector<std::int64_t> Interpreter::indexes(const std::vector<ExprPtr>& args) {
  std::vector<std::int64_t> result;
  result.reserve(args.size());
  for (const ExprPtr& arg : args) {
    result.push_back(Coercion::toLong(eval(*arg), m_locale));
  }
  return result;
}

Value Interpreter::evalCall(const Expr& expr) {
  if (Variable* variable = findVariable(expr.key)) {
    if (variable->value.isArray()) {
      const std::vector<std::int64_t> at = indexes(expr.args);
      // Look the variable up again: evaluating the indexes may have run code.
      Variable* again = findVariable(expr.key);
      if (again == nullptr || !again->value.isArray()) {
        throw ScriptError::standard(errc::TypeMismatch, ScriptError::quoted(expr.name));
      }
      return again->value.arrayData().at(at);
    }
    // Inside a Function its name is also its result variable; with
    // arguments it is a (recursive) call.
    if (const ProcedureEntry* entry = findProcedure(expr.key)) {
      return callProcedure(*entry, expr.args, expr);
    }
    if (expr.args.empty()) {
      return variable->value;
    }
    throw ScriptError::standard(errc::TypeMismatch, ScriptError::quoted(expr.name));
  }
  return callNamed(expr, expr.args);
}

Value Interpreter::evalIndex(const Expr& expr) {
  const Value target = eval(*expr.object);
  if (!target.isArray()) {
    throw ScriptError::standard(errc::TypeMismatch);
  }
  const std::vector<std::int64_t> at = indexes(expr.args);
  return target.arrayData().at(at);
}

Value Interpreter::evalMember(const Expr& expr) {
  if (expr.object->kind == Expr::Kind::Name && expr.object->key == QLatin1String("err")) {
    return callErrMethod(expr, expr.args);
  }
  // Evaluate the object for its errors first (an undefined name under Option Explicit).
  const Value object = eval(*expr.object);
  Q_UNUSED(object);
  throw ScriptError::standard(errc::ObjectRequired, ScriptError::quoted(expr.object->name));
}

Value Interpreter::callErrMethod(const Expr& member, const std::vector<ExprPtr>& args) {
  const QString& name = member.key;
  if (name == QLatin1String("number")) {
    return Value::longValue(m_err.number);
  }
  if (name == QLatin1String("description")) {
    return Value::string(m_err.description);
  }
  if (name == QLatin1String("source")) {
    return Value::string(m_err.source);
  }
  if (name == QLatin1String("clear")) {
    clearErr();
    return Value();
  }
  if (name == QLatin1String("raise")) {
    if (args.empty() || args.size() > 5) {
      throw ScriptError::standard(errc::WrongArgumentCount, QStringLiteral("'Err.Raise'"));
    }
    const std::int32_t number = Coercion::toLong(eval(*args[0]), m_locale);
    if (number == 0) {
      throw ScriptError::standard(errc::InvalidCall);
    }
    const QString source =
        args.size() >= 2 ? Coercion::toString(eval(*args[1]), m_locale) : QString();
    QString description = ScriptError::standardDescription(number);
    if (args.size() >= 3) {
      description = Coercion::toString(eval(*args[2]), m_locale);
    }
    ScriptError raised(number, description);
    raised.setSource(source);
    throw raised;
  }
  throw ScriptError::standard(errc::NotSupported, QStringLiteral("'Err.%1'").arg(member.name));
}

Value Interpreter::callNamed(const Expr& site, const std::vector<ExprPtr>& args) {
  if (const ProcedureEntry* entry = findProcedure(site.key)) {
    return callProcedure(*entry, args, site);
  }
  if (Builtins::isFunction(site.key) || Builtins::isForbidden(site.key)) {
    return callBuiltin(site, args);
  }
  if (site.key == QLatin1String("err")) {
    throw ScriptError::standard(errc::NotSupported, ScriptError::quoted(site.name));
  }
  throw ScriptError::standard(errc::TypeMismatch, ScriptError::quoted(site.name));
}

Value Interpreter::callBuiltin(const Expr& site, const std::vector<ExprPtr>& args) {
  std::vector<Value> values;
  values.reserve(args.size());
  for (const ExprPtr& arg : args) {
    values.push_back(eval(*arg));
  }
  Value result = Builtins::call(*this, site.key, site.name, values);
  if (result.isString()) {
    checkStringLength(result.string().size());
  }
  return result;
}

std::optional<Interpreter::ElementReference> Interpreter::arrayElement(const Expr& arg) {
  Variable* variable = findVariable(arg.key);
  if (variable == nullptr || !variable->value.isArray() || variable->isConst) {
    return std::nullopt;
  }
  ElementReference element;
  element.indexes = indexes(arg.args);
  // Look the variable up again: evaluating the indexes may have run code.
  element.array = findVariable(arg.key);
  if (element.array == nullptr || !element.array->value.isArray()) {
    throw ScriptError::standard(errc::TypeMismatch, ScriptError::quoted(arg.name));
  }
  element.read();
  return element;
}

Value Interpreter::ElementReference::read() const {
  return array->value.arrayData().at(indexes);
}

// An array element passed ByRef gets what the procedure left in its parameter, as long as the
// array still has that element (the procedure may have resized or erased it).
void Interpreter::writeBack(const std::vector<ElementReference>& elements, Frame& callee) {
  for (const ElementReference& element : elements) {
    if (!element.array->value.isArray()) {
      continue;
    }
    try {
      Value& slot = element.array->value.mutableArray().at(element.indexes);
      slot = callee.locals[element.parameterKey].value;
    } catch (const ScriptError&) {
      continue;
    }
  }
}

Value Interpreter::callProcedure(const ProcedureEntry& entry, const std::vector<ExprPtr>& args,
                                 const Expr& site) {
  const std::shared_ptr<const Procedure> procedure = entry.procedure;
  if (args.size() != procedure->parameters.size()) {
    throw ScriptError::standard(errc::WrongArgumentCount, ScriptError::quoted(site.name));
  }
  if (m_callDepth >= m_limits.maxCallDepth) {
    throw ScriptError::fatalLimit(errc::OutOfStackSpace,
                                  QStringLiteral("Out of stack space: calls nested deeper than %1")
                                      .arg(m_limits.maxCallDepth));
  }
  checkStack();
  Frame callee;
  std::vector<ElementReference> elements;
  callee.procedure = procedure.get();
  callee.optionExplicit = entry.optionExplicit;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const Procedure::Parameter& parameter = procedure->parameters[i];
    const Expr& arg = *args[i];
    if (parameter.byRef && !arg.parenthesized && arg.kind == Expr::Kind::Name &&
        findProcedure(arg.key) == nullptr && arg.key != QLatin1String("err")) {
      Variable* variable = findVariable(arg.key);
      if (variable == nullptr && !Builtins::constant(arg.key) && !Builtins::isFunction(arg.key)) {
        variable = &writableVariable(arg);
      }
      if (variable != nullptr && !variable->isConst) {
        callee.references[parameter.key] = variable;
        continue;
      }
    }
    if (parameter.byRef && !arg.parenthesized && arg.kind == Expr::Kind::Call) {
      if (auto element = arrayElement(arg)) {
        callee.locals[parameter.key].value = element->read();
        element->parameterKey = parameter.key;
        elements.push_back(std::move(*element));
        continue;
      }
    }
    callee.locals[parameter.key].value = eval(arg);
  }
  if (procedure->isFunction) {
    callee.locals.try_emplace(procedure->key);
  }
  for (const QString& key : procedure->localKeys) {
    if (callee.references.find(key) == callee.references.end()) {
      callee.locals.try_emplace(key);
    }
  }
  ++m_callDepth;
  {
    FrameGuard guard(*this, callee);
    try {
      execBlock(procedure->body);
    } catch (...) {
      --m_callDepth;
      writeBack(elements, callee);
      throw;
    }
  }
  --m_callDepth;
  writeBack(elements, callee);
  if (!procedure->isFunction) {
    return Value();
  }
  const auto result = callee.locals.find(procedure->key);
  return result == callee.locals.end() ? Value() : result->second.value;
}

} // namespace script
