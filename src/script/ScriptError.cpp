#include "script/ScriptError.h"

#include <utility>

namespace script {

ScriptError::ScriptError(int number, QString description, bool fatal)
    : m_number(number), m_description(std::move(description)), m_fatal(fatal) {}

ScriptError ScriptError::standard(int number, const QString& detail) {
  QString text = standardDescription(number);
  if (!detail.isEmpty()) {
    text += QStringLiteral(": ") + detail;
  }
  ScriptError error(number, text);
  error.setSyntax(number >= 1000 && number < 1100);
  return error;
}

ScriptError ScriptError::fatalLimit(int number, const QString& description) {
  return ScriptError(number, description, true);
}

QString ScriptError::standardDescription(int number) {
  switch (number) {
  case errc::InvalidCall:
    return QStringLiteral("Invalid procedure call or argument");
  case errc::Overflow:
    return QStringLiteral("Overflow");
  case errc::OutOfMemory:
    return QStringLiteral("Out of memory");
  case errc::SubscriptOutOfRange:
    return QStringLiteral("Subscript out of range");
  case errc::ArrayFixed:
    return QStringLiteral("This array is fixed or temporarily locked");
  case errc::DivisionByZero:
    return QStringLiteral("Division by zero");
  case errc::TypeMismatch:
    return QStringLiteral("Type mismatch");
  case errc::OutOfStringSpace:
    return QStringLiteral("Out of string space");
  case errc::OutOfStackSpace:
    return QStringLiteral("Out of stack space");
  case errc::SubOrFunctionNotDefined:
    return QStringLiteral("Sub or Function not defined");
  case errc::PermissionDenied:
    return QStringLiteral("Permission denied");
  case errc::InvalidUseOfNull:
    return QStringLiteral("Invalid use of Null");
  case errc::ObjectRequired:
    return QStringLiteral("Object required");
  case errc::NotSupported:
    return QStringLiteral("Object doesn't support this property or method");
  case errc::WrongArgumentCount:
    return QStringLiteral("Wrong number of arguments or invalid property assignment");
  case errc::NotACollection:
    return QStringLiteral("Object not a collection");
  case errc::VariableUndefined:
    return QStringLiteral("Variable is undefined");
  case errc::IllegalAssignment:
    return QStringLiteral("Illegal assignment");
  case errc::SyntaxError:
    return QStringLiteral("Syntax error");
  case errc::ExpectedCloseParen:
    return QStringLiteral("Expected ')'");
  case errc::ExpectedIdentifier:
    return QStringLiteral("Expected identifier");
  case errc::ExpectedEquals:
    return QStringLiteral("Expected '='");
  case errc::ExpectedThen:
    return QStringLiteral("Expected 'Then'");
  case errc::ExpectedExpression:
    return QStringLiteral("Expected expression");
  case errc::ExpectedStatement:
    return QStringLiteral("Expected statement");
  case errc::ExpectedEndOfStatement:
    return QStringLiteral("Expected end of statement");
  case errc::InvalidCharacter:
    return QStringLiteral("Invalid character");
  case errc::UnterminatedString:
    return QStringLiteral("Unterminated string constant");
  case errc::LoopWithoutDo:
    return QStringLiteral("'loop' without 'do'");
  case errc::InvalidExit:
    return QStringLiteral("Invalid 'exit' statement");
  case errc::NameRedefined:
    return QStringLiteral("Name redefined");
  case errc::CannotUseParentheses:
    return QStringLiteral("Cannot use parentheses when calling a Sub");
  case errc::UnexpectedNext:
    return QStringLiteral("Unexpected 'Next'");
  default:
    return QStringLiteral("Unknown runtime error");
  }
}

const char* ScriptError::what() const noexcept {
  return "script error";
}

void ScriptError::setPosition(int line, int column) {
  m_line = line;
  m_column = column;
}

} // namespace script
