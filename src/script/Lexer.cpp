#include "script/Lexer.h"

#include "script/DateTime.h"
#include "script/ScriptError.h"

#include <cmath>
#include <utility>

namespace script {

namespace {

bool isAsciiLetter(char16_t u) {
  return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

bool isIdentifierStart(QChar c) {
  const char16_t u = c.unicode();
  return u < 0x80 ? isAsciiLetter(u) : c.isLetter();
}

bool isIdentifierPart(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x80) {
    return isAsciiLetter(u) || (u >= u'0' && u <= u'9') || u == u'_';
  }
  return c.isLetterOrNumber();
}

bool isBlank(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar(0xA0);
}

bool isLineBreak(QChar c) {
  return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

Value integerLiteral(double value) {
  if (value <= 32767.0) {
    return Value::integer(static_cast<std::int16_t>(value));
  }
  if (value <= 2147483647.0) {
    return Value::longValue(static_cast<std::int32_t>(value));
  }
  return Value::real(value);
}

} // namespace

Lexer::Lexer(QString source, int currentYear)
    : m_source(std::move(source)), m_currentYear(currentYear) {}

QString Lexer::lowerKey(QStringView name) {
  // Names are nearly always ASCII: lower-case those without Unicode tables.
  QString key(name.size(), Qt::Uninitialized);
  QChar* out = key.data();
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t unit = name[i].unicode();
    if (unit > 0x7F) {
      return name.toString().toLower();
    }
    out[i] = QChar(unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + 32) : unit);
  }
  return key;
}

void Lexer::advance() {
  ++m_pos;
}

void Lexer::fail(int number, int line, int column, const QString& detail) const {
  ScriptError error = ScriptError::standard(number, detail);
  error.setSyntax(true);
  error.setPosition(line, column);
  throw error;
}

Token Lexer::make(Token::Type type, int line, int column) const {
  Token token;
  token.type = type;
  token.line = line;
  token.column = column;
  return token;
}

bool Lexer::atLineEnd(qsizetype position) const {
  while (position < m_source.size() && isBlank(m_source[position])) {
    ++position;
  }
  return position >= m_source.size() || isLineBreak(m_source[position]);
}

void Lexer::skipToLineEnd() {
  while (m_pos < m_source.size() && !isLineBreak(m_source[m_pos])) {
    advance();
  }
}

void Lexer::skipSpaceAndContinuations() {
  while (m_pos < m_source.size()) {
    const QChar c = peek();
    if (isBlank(c)) {
      advance();
    } else if (c == QLatin1Char('_') && atLineEnd(m_pos + 1)) {
      // A line continuation: the statement goes on on the next line.
      advance();
      while (isBlank(peek())) {
        advance();
      }
      if (peek() == QLatin1Char('\r')) {
        advance();
      }
      if (peek() == QLatin1Char('\n')) {
        advance();
      }
      ++m_line;
      m_lineStart = m_pos;
    } else {
      return;
    }
  }
}

std::vector<Token> Lexer::tokenize() {
  std::vector<Token> tokens;
  tokens.reserve(static_cast<std::size_t>(m_source.size() / 4 + 2));
  while (true) {
    skipSpaceAndContinuations();
    const int column = static_cast<int>(m_pos - m_lineStart) + 1;
    if (m_pos >= m_source.size()) {
      tokens.push_back(make(Token::Type::End, m_line, column));
      return tokens;
    }
    const QChar c = peek();
    if (isLineBreak(c)) {
      tokens.push_back(make(Token::Type::Newline, m_line, column));
      advance();
      if (c == QLatin1Char('\r') && peek() == QLatin1Char('\n')) {
        advance();
      }
      ++m_line;
      m_lineStart = m_pos;
    } else if (c == QLatin1Char('\'')) {
      skipToLineEnd();
    } else if (c.isDigit() || (c == QLatin1Char('.') && peek(1).isDigit())) {
      tokens.push_back(readNumber());
    } else if (c == QLatin1Char('&') &&
               (peek(1).toLower() == QLatin1Char('h') || peek(1).toLower() == QLatin1Char('o'))) {
      tokens.push_back(readRadixNumber());
    } else if (c == QLatin1Char('"')) {
      tokens.push_back(readString());
    } else if (c == QLatin1Char('#')) {
      tokens.push_back(readDate());
    } else if (isIdentifierStart(c)) {
      Token token = readIdentifier();
      if (token.text == QLatin1String("rem")) {
        skipToLineEnd();
      } else {
        tokens.push_back(std::move(token));
      }
    } else if (c == QLatin1Char('[')) {
      tokens.push_back(readBracketIdentifier());
    } else {
      tokens.push_back(readOperator());
    }
  }
}

Token Lexer::readNumber() {
  Token token = make(Token::Type::Literal, m_line, static_cast<int>(m_pos - m_lineStart) + 1);
  const qsizetype start = m_pos;
  bool floating = false;
  while (peek().isDigit()) {
    advance();
  }
  if (peek() == QLatin1Char('.') && peek(1).isDigit()) {
    floating = true;
    advance();
    while (peek().isDigit()) {
      advance();
    }
  } else if (peek() == QLatin1Char('.') && !isIdentifierStart(peek(1))) {
    floating = true;
    advance();
  }
  if (peek().toLower() == QLatin1Char('e') &&
      (peek(1).isDigit() ||
       ((peek(1) == QLatin1Char('+') || peek(1) == QLatin1Char('-')) && peek(2).isDigit()))) {
    floating = true;
    advance();
    advance();
    while (peek().isDigit()) {
      advance();
    }
  }
  if (isIdentifierPart(peek())) {
    fail(errc::ExpectedEndOfStatement, m_line, static_cast<int>(m_pos - m_lineStart) + 1);
  }
  if (!floating && m_pos - start <= 9) {
    int whole = 0;
    for (qsizetype i = start; i < m_pos; ++i) {
      whole = whole * 10 + m_source[i].digitValue();
    }
    token.literal = integerLiteral(whole);
    return token;
  }
  bool ok = false;
  const double value = QStringView(m_source).mid(start, m_pos - start).toDouble(&ok);
  if (!ok || !std::isfinite(value)) {
    fail(errc::SyntaxError, token.line, token.column, QStringLiteral("number out of range"));
  }
  token.literal = floating ? Value::real(value) : integerLiteral(value);
  return token;
}

Token Lexer::readRadixNumber() {
  Token token = make(Token::Type::Literal, m_line, static_cast<int>(m_pos - m_lineStart) + 1);
  advance();
  const bool hex = peek().toLower() == QLatin1Char('h');
  advance();
  const int radix = hex ? 16 : 8;
  std::uint64_t value = 0;
  int digits = 0;
  while (true) {
    const int digit =
        peek().isDigit() ? peek().digitValue()
        : hex && peek().toLower() >= QLatin1Char('a') && peek().toLower() <= QLatin1Char('f')
            ? peek().toLower().unicode() - 'a' + 10
            : -1;
    if (digit < 0 || digit >= radix) {
      break;
    }
    value = value * radix + static_cast<std::uint64_t>(digit);
    ++digits;
    if (value > 0xFFFFFFFFull) {
      fail(errc::SyntaxError, token.line, token.column, QStringLiteral("number out of range"));
    }
    advance();
  }
  if (digits == 0) {
    fail(errc::SyntaxError, token.line, token.column);
  }
  const bool forceLong = peek() == QLatin1Char('&');
  if (forceLong) {
    advance();
  }
  if (isIdentifierPart(peek())) {
    fail(errc::ExpectedEndOfStatement, m_line, static_cast<int>(m_pos - m_lineStart) + 1);
  }
  if (!forceLong && value <= 0xFFFF) {
    // &HFFFF is the Integer -1, as in VBScript.
    token.literal = Value::integer(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
  } else {
    token.literal = Value::longValue(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
  }
  return token;
}

Token Lexer::readString() {
  Token token = make(Token::Type::Literal, m_line, static_cast<int>(m_pos - m_lineStart) + 1);
  advance();
  QString text;
  qsizetype runStart = m_pos;
  while (true) {
    if (m_pos >= m_source.size() || isLineBreak(peek())) {
      fail(errc::UnterminatedString, token.line, token.column);
    }
    if (peek() == QLatin1Char('"')) {
      text += QStringView(m_source).mid(runStart, m_pos - runStart);
      if (peek(1) == QLatin1Char('"')) {
        text += QLatin1Char('"');
        advance();
        advance();
        runStart = m_pos;
        continue;
      }
      advance();
      break;
    }
    advance();
  }
  token.literal = Value::string(text);
  return token;
}

Token Lexer::readDate() {
  Token token = make(Token::Type::Literal, m_line, static_cast<int>(m_pos - m_lineStart) + 1);
  advance();
  const qsizetype start = m_pos;
  while (m_pos < m_source.size() && peek() != QLatin1Char('#') && !isLineBreak(peek())) {
    advance();
  }
  if (peek() != QLatin1Char('#')) {
    fail(errc::SyntaxError, token.line, token.column, QStringLiteral("unterminated date literal"));
  }
  const QString text = m_source.mid(start, m_pos - start);
  advance();
  // Date literals are always month/day/year, whatever the locale.
  const auto date = DateTime::parse(text, true, m_currentYear);
  if (!date) {
    fail(errc::SyntaxError, token.line, token.column,
         QStringLiteral("invalid date #%1#").arg(text));
  }
  token.literal = Value::date(*date);
  return token;
}

Token Lexer::readIdentifier() {
  Token token = make(Token::Type::Identifier, m_line, static_cast<int>(m_pos - m_lineStart) + 1);
  const qsizetype start = m_pos;
  while (isIdentifierPart(peek())) {
    advance();
  }
  token.original = m_source.mid(start, m_pos - start);
  token.text = lowerKey(token.original);
  token.keyword = keywordFromLower(token.text);
  if (token.keyword != Keyword::None) {
    token.type = Token::Type::Keyword;
  }
  return token;
}

Token Lexer::readBracketIdentifier() {
  Token token = make(Token::Type::Identifier, m_line, static_cast<int>(m_pos - m_lineStart) + 1);
  advance();
  const qsizetype start = m_pos;
  while (m_pos < m_source.size() && peek() != QLatin1Char(']') && !isLineBreak(peek())) {
    advance();
  }
  if (peek() != QLatin1Char(']')) {
    fail(errc::InvalidCharacter, token.line, token.column);
  }
  token.original = m_source.mid(start, m_pos - start);
  token.text = lowerKey(token.original);
  advance();
  return token;
}

Token Lexer::readOperator() {
  Token token = make(Token::Type::Operator, m_line, static_cast<int>(m_pos - m_lineStart) + 1);
  const QChar c = peek();
  const QChar next = peek(1);
  if (c == QLatin1Char('<') && next == QLatin1Char('>')) {
    static const QString notEqual = QStringLiteral("<>");
    token.text = notEqual;
  } else if (c == QLatin1Char('<') && next == QLatin1Char('=')) {
    static const QString lessEqual = QStringLiteral("<=");
    token.text = lessEqual;
  } else if (c == QLatin1Char('>') && next == QLatin1Char('=')) {
    static const QString greaterEqual = QStringLiteral(">=");
    token.text = greaterEqual;
  }
  if (!token.text.isEmpty()) {
    advance();
    advance();
    return token;
  }
  // Shared one-character texts: no allocation per operator token.
  static const QString singles[] = {QStringLiteral("("),  QStringLiteral(")"), QStringLiteral("="),
                                    QStringLiteral("<"),  QStringLiteral(">"), QStringLiteral("+"),
                                    QStringLiteral("-"),  QStringLiteral("*"), QStringLiteral("/"),
                                    QStringLiteral("\\"), QStringLiteral("^"), QStringLiteral("&"),
                                    QStringLiteral(","),  QStringLiteral("."), QStringLiteral(":")};
  for (const QString& single : singles) {
    if (single.front() == c) {
      token.text = single;
      advance();
      return token;
    }
  }
  fail(errc::InvalidCharacter, token.line, token.column);
}

} // namespace script
