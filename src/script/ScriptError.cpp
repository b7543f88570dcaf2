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
  struct Description {
    int number;
    const char* text;
  };
  static constexpr Description descriptions[] = {
      {errc::InvalidCall, "Invalid procedure call or argument"},
      {errc::Overflow, "Overflow"},
      {errc::OutOfMemory, "Out of memory"},
      {errc::SubscriptOutOfRange, "Subscript out of range"},
      {errc::ArrayFixed, "This array is fixed or temporarily locked"},
      {errc::DivisionByZero, "Division by zero"},
      {errc::TypeMismatch, "Type mismatch"},
      {errc::OutOfStringSpace, "Out of string space"},
      {errc::OutOfStackSpace, "Out of stack space"},
      {errc::SubOrFunctionNotDefined, "Sub or Function not defined"},
      {errc::PermissionDenied, "Permission denied"},
      {errc::InvalidUseOfNull, "Invalid use of Null"},
      {errc::ObjectRequired, "Object required"},
      {errc::NotSupported, "Object doesn't support this property or method"},
      {errc::WrongArgumentCount, "Wrong number of arguments or invalid property assignment"},
      {errc::NotACollection, "Object not a collection"},
      {errc::VariableUndefined, "Variable is undefined"},
      {errc::IllegalAssignment, "Illegal assignment"},
      {errc::SyntaxError, "Syntax error"},
      {errc::ExpectedOpenParen, "Expected '('"},
      {errc::ExpectedCloseParen, "Expected ')'"},
      {errc::ExpectedIdentifier, "Expected identifier"},
      {errc::ExpectedEquals, "Expected '='"},
      {errc::ExpectedIf, "Expected 'If'"},
      {errc::ExpectedTo, "Expected 'To'"},
      {errc::ExpectedEnd, "Expected 'End'"},
      {errc::ExpectedFunction, "Expected 'Function'"},
      {errc::ExpectedSub, "Expected 'Sub'"},
      {errc::ExpectedThen, "Expected 'Then'"},
      {errc::ExpectedWend, "Expected 'Wend'"},
      {errc::ExpectedLoop, "Expected 'Loop'"},
      {errc::ExpectedNext, "Expected 'Next'"},
      {errc::ExpectedCase, "Expected 'Case'"},
      {errc::ExpectedSelect, "Expected 'Select'"},
      {errc::ExpectedExpression, "Expected expression"},
      {errc::ExpectedStatement, "Expected statement"},
      {errc::ExpectedEndOfStatement, "Expected end of statement"},
      {errc::InvalidCharacter, "Invalid character"},
      {errc::UnterminatedString, "Unterminated string constant"},
      {errc::LoopWithoutDo, "'loop' without 'do'"},
      {errc::InvalidExit, "Invalid 'exit' statement"},
      {errc::NameRedefined, "Name redefined"},
      {errc::CannotUseParentheses, "Cannot use parentheses when calling a Sub"},
      {errc::ExpectedIn, "Expected 'In'"},
      {errc::UnexpectedNext, "Unexpected 'Next'"},
  };
  for (const Description& description : descriptions) {
    if (description.number == number) {
      return QString::fromLatin1(description.text);
    }
  }
  return QStringLiteral("Unknown runtime error");
}

QString ScriptError::quoted(const QString& name) {
  return QLatin1Char('\'') + name + QLatin1Char('\'');
}

const char* ScriptError::what() const noexcept {
  return "script error";
}

void ScriptError::setPosition(int line, int column) {
  m_line = line;
  m_column = column;
}

} // namespace script
