#pragma once

#include <QString>

#include <exception>
#include <utility>

namespace script {

// VBScript error numbers used by the interpreter; their texts are in one table beside
// ScriptError::standardDescription.
namespace errc {
constexpr int InvalidCall = 5;
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int SubscriptOutOfRange = 9;
constexpr int ArrayFixed = 10;
constexpr int DivisionByZero = 11;
constexpr int TypeMismatch = 13;
constexpr int OutOfStringSpace = 14;
constexpr int OutOfStackSpace = 28;
constexpr int SubOrFunctionNotDefined = 35;
constexpr int PermissionDenied = 70;
constexpr int InvalidUseOfNull = 94;
constexpr int ObjectRequired = 424;
constexpr int NotSupported = 438;
constexpr int WrongArgumentCount = 450;
constexpr int NotACollection = 451;
constexpr int VariableUndefined = 500;
constexpr int IllegalAssignment = 501;
constexpr int SyntaxError = 1002;
constexpr int ExpectedOpenParen = 1005;
constexpr int ExpectedCloseParen = 1006;
constexpr int ExpectedIdentifier = 1010;
constexpr int ExpectedEquals = 1011;
constexpr int ExpectedIf = 1012;
constexpr int ExpectedTo = 1013;
constexpr int ExpectedEnd = 1014;
constexpr int ExpectedFunction = 1015;
constexpr int ExpectedSub = 1016;
constexpr int ExpectedThen = 1017;
constexpr int ExpectedWend = 1018;
constexpr int ExpectedLoop = 1019;
constexpr int ExpectedNext = 1020;
constexpr int ExpectedCase = 1021;
constexpr int ExpectedSelect = 1022;
constexpr int ExpectedExpression = 1023;
constexpr int ExpectedStatement = 1024;
constexpr int ExpectedEndOfStatement = 1025;
constexpr int InvalidCharacter = 1032;
constexpr int UnterminatedString = 1033;
constexpr int LoopWithoutDo = 1038;
constexpr int InvalidExit = 1039;
constexpr int NameRedefined = 1041;
constexpr int CannotUseParentheses = 1044;
constexpr int ExpectedIn = 1046;
constexpr int UnexpectedNext = 1055;
// Not a VBScript number: the statement budget of one run was used up.
constexpr int ExecutionLimit = 7000;
} // namespace errc

// Thrown inside the interpreter; the engine turns it into an Error value.
// Position 0 means "not known yet": the statement being run fills it in.
class ScriptError : public std::exception {
 public:
  ScriptError(int number, QString description, bool fatal = false);

  // An error with VBScript's standard text for `number`, with `detail` appended ("Type mismatch:
  // 'x'").
  static ScriptError standard(int number, const QString& detail = {});
  static ScriptError fatalLimit(int number, const QString& description);
  static QString standardDescription(int number);
  // A name as messages show it: 'name'.
  static QString quoted(const QString& name);

  const char* what() const noexcept override;

  int number() const { return m_number; }
  const QString& description() const { return m_description; }
  bool isFatal() const { return m_fatal; }
  bool isSyntax() const { return m_syntax; }
  int line() const { return m_line; }
  int column() const { return m_column; }
  bool hasPosition() const { return m_line > 0; }

  void setPosition(int line, int column);
  void setSyntax(bool syntax) { m_syntax = syntax; }
  // Err.Source of a raised error; empty for the runtime's own errors.
  const QString& source() const { return m_source; }
  void setSource(QString source) { m_source = std::move(source); }

 private:
  int m_number;
  QString m_description;
  QString m_source;
  bool m_fatal;
  bool m_syntax = false;
  int m_line = 0;
  int m_column = 0;
};

} // namespace script
