#include "script/Engine.h"

#include "script/Interpreter.h"
#include "script/Lexer.h"
#include "script/Parser.h"
#include "script/ScriptError.h"

#include <new>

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
