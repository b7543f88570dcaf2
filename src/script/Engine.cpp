#include "script/Engine.h"

#include "script/Interpreter.h"
#include "script/Lexer.h"
#include "script/Parser.h"
#include "script/ScriptError.h"

#include <algorithm>
#include <new>
#include <utility>

namespace script {

namespace {

Error toError(const ScriptError& error) {
  Error result;
  result.kind = error.isSyntax() ? Error::Kind::Syntax : Error::Kind::Runtime;
  result.number = error.number();
  result.description = error.description();
  result.line = error.line();
  result.column = error.column();
  return result;
}

Error outOfMemory() {
  Error result;
  result.number = errc::OutOfMemory;
  result.description = ScriptError::standardDescription(errc::OutOfMemory);
  return result;
}

bool isPlainName(const QString& text) {
  if (text.isEmpty() || !text.front().isLetter()) {
    return false;
  }
  for (const QChar c : text) {
    if (!c.isLetterOrNumber() && c != QLatin1Char('_')) {
      return false;
    }
  }
  return true;
}

void collectAssigned(const Block& block, std::vector<AssignedName>& names);

void collectAssigned(const Statement& statement, std::vector<AssignedName>& names) {
  switch (statement.kind) {
  case Statement::Kind::Assign:
  case Statement::Kind::Set:
  case Statement::Kind::For:
  case Statement::Kind::ForEach:
    // x(1) = ... sets an array element and obj.x = ... a member: only plain names are variables.
    if (statement.target && statement.target->kind == Expr::Kind::Name) {
      names.push_back({statement.target->name, statement.target->line, statement.target->column});
    }
    break;
  case Statement::Kind::Const:
    for (const Statement::Declaration& declaration : statement.declarations) {
      names.push_back({declaration.name, declaration.line, declaration.column});
    }
    break;
  default:
    break;
  }
  for (const Statement::Branch& branch : statement.branches) {
    collectAssigned(branch.body, names);
  }
  collectAssigned(statement.body, names);
}

// The parser bounds nesting, so this recursion is bounded too.
void collectAssigned(const Block& block, std::vector<AssignedName>& names) {
  for (const StatementPtr& statement : block) {
    collectAssigned(*statement, names);
  }
}

} // namespace

Engine::Engine() : m_interpreter(std::make_unique<Interpreter>()) {}

Engine::~Engine() = default;
Engine::Engine(Engine&&) noexcept = default;
Engine& Engine::operator=(Engine&&) noexcept = default;

int Engine::currentYear() const {
  return m_interpreter->now().date().year();
}

std::expected<void, Error> Engine::addCode(const QString& code) {
  try {
    Lexer lexer(code, currentYear());
    Parser parser(lexer.tokenize());
    const Program program = parser.parseProgram();
    m_interpreter->run(program);
    return {};
  } catch (const ScriptError& error) {
    return std::unexpected(toError(error));
  } catch (const std::bad_alloc&) {
    return std::unexpected(outOfMemory());
  }
}

std::expected<Value, Error> Engine::evaluate(const QString& expression) {
  // Hosts look up hundreds of plain variable names: skip the parser for those.
  const QString trimmed = expression.trimmed();
  if (isPlainName(trimmed)) {
    const QString key = Lexer::lowerKey(trimmed);
    if (keywordFromLower(key) == Keyword::None) {
      if (auto value = m_interpreter->globalValue(key)) {
        return *value;
      }
    }
  }
  try {
    Lexer lexer(expression, currentYear());
    Parser parser(lexer.tokenize());
    const ExprPtr parsed = parser.parseStandaloneExpression();
    return m_interpreter->evaluate(*parsed);
  } catch (const ScriptError& error) {
    return std::unexpected(toError(error));
  } catch (const std::bad_alloc&) {
    return std::unexpected(outOfMemory());
  }
}

QStringList Engine::variableNames() const {
  return m_interpreter->globalNames();
}

std::expected<std::vector<AssignedName>, Error> Engine::assignedNames(const QString& code) const {
  try {
    Lexer lexer(code, currentYear());
    Parser parser(lexer.tokenize());
    const Program program = parser.parseProgram();
    std::vector<AssignedName> names;
    collectAssigned(program.statements, names);
    for (const auto& procedure : program.procedures) {
      collectAssigned(procedure->body, names);
    }
    // Procedures are kept apart from the top level: put everything back in reading order.
    std::ranges::stable_sort(names, [](const AssignedName& a, const AssignedName& b) {
      return std::pair(a.line, a.column) < std::pair(b.line, b.column);
    });
    return names;
  } catch (const ScriptError& error) {
    return std::unexpected(toError(error));
  } catch (const std::bad_alloc&) {
    return std::unexpected(outOfMemory());
  }
}

void Engine::reset() {
  m_interpreter->reset();
}

void Engine::setLocale(const QLocale& locale) {
  m_interpreter->setLocale(locale);
}

QLocale Engine::locale() const {
  return m_interpreter->locale();
}

void Engine::setClock(Clock clock) {
  m_interpreter->setClock(std::move(clock));
}

void Engine::setLimits(const Limits& limits) {
  m_interpreter->setLimits(limits);
}

Limits Engine::limits() const {
  return m_interpreter->limits();
}

} // namespace script
