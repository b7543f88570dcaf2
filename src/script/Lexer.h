#pragma once

#include "script/Token.h"

#include <QString>

#include <vector>

namespace script {

// Splits a layout file into tokens. Comments and line continuations vanish
// here; a bad character or an unterminated string throws a syntax ScriptError.
class Lexer {
 public:
  // Keeps its own (shared, copy-on-write) copy of the text, so a temporary source cannot
  // leave the lexer reading freed memory.
  Lexer(QString source, int currentYear);

  std::vector<Token> tokenize();

  // Lower-cased name used as the key of variables and procedures.
  static QString lowerKey(QStringView name);

 private:
  QChar peek(qsizetype offset = 0) const {
    return m_pos + offset < m_source.size() ? m_source[m_pos + offset] : QChar();
  }
  void advance();
  void skipSpaceAndContinuations();
  bool atLineEnd(qsizetype position) const;
  void skipToLineEnd();
  [[noreturn]] void fail(int number, int line, int column, const QString& detail = {}) const;

  Token readNumber();
  Token readRadixNumber();
  Token readString();
  Token readDate();
  Token readIdentifier();
  Token readBracketIdentifier();
  Token readOperator();
  Token make(Token::Type type, int line, int column) const;

  const QString m_source;
  int m_currentYear;
  qsizetype m_pos = 0;
  int m_line = 1;
  qsizetype m_lineStart = 0;
};

} // namespace script
