// Text built-ins: Len, Left, Mid, Replace, InStr, Chr …
#include "codepage/ShopText.h"
#include "script/BuiltinArgs.h"
#include "script/Interpreter.h"
#include "script/ScriptError.h"

#include <algorithm>

namespace script::builtins {

namespace {

QString trimSpaces(const QString& s, bool left, bool right) {
  qsizetype begin = 0;
  qsizetype end = s.size();
  while (left && begin < end && s[begin] == QLatin1Char(' ')) {
    ++begin;
  }
  while (right && end > begin && s[end - 1] == QLatin1Char(' ')) {
    --end;
  }
  return s.mid(begin, end - begin);
}

// ---- text ----

Value fnLen(Interpreter& in, Args& a) {
  if (a[0].isNull()) {
    return a[0];
  }
  return Value::longValue(static_cast<std::int32_t>(text(in, a[0]).size()));
}

// Left and Right: Null stays Null, a negative length is an invalid call.
template <typename Cut> Value cutText(Interpreter& in, Args& a, Cut cut) {
  if (a[0].isNull()) {
    return a[0];
  }
  const std::int32_t n = longArg(in, a[1]);
  if (n < 0) {
    invalid();
  }
  return Value::string(cut(text(in, a[0]), n));
}

Value fnLeft(Interpreter& in, Args& a) {
  return cutText(in, a, [](const QString& s, std::int32_t n) { return s.left(n); });
}

Value fnRight(Interpreter& in, Args& a) {
  return cutText(in, a, [](const QString& s, std::int32_t n) { return s.right(n); });
}

Value fnMid(Interpreter& in, Args& a) {
  if (a[0].isNull()) {
    return a[0];
  }
  const std::int32_t start = longArg(in, a[1]);
  if (start < 1) {
    invalid();
  }
  qsizetype length = -1;
  if (a.size() > 2) {
    length = longArg(in, a[2]);
    if (length < 0) {
      invalid();
    }
  }
  const QString s = text(in, a[0]);
  if (start > s.size()) {
    return Value::string(QString());
  }
  return Value::string(s.mid(start - 1, length));
}

// Character by character, so a text keeps its length: "ß" stays "ß" rather than becoming "SS",
// and a layout that pads or cuts a caption after UCase still lines up.
template <char32_t (*Map)(char32_t)> QString mapEachCharacter(QString s) {
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
      const char32_t mapped = Map(QChar::surrogateToUcs4(s[i], s[i + 1]));
      if (QChar::requiresSurrogates(mapped)) {
        s[i] = QChar(QChar::highSurrogate(mapped));
        s[i + 1] = QChar(QChar::lowSurrogate(mapped));
      }
      ++i;
    } else {
      s[i] = QChar(static_cast<char16_t>(Map(s[i].unicode())));
    }
  }
  return s;
}

char32_t upperOf(char32_t c) {
  return QChar::toUpper(c);
}
char32_t lowerOf(char32_t c) {
  return QChar::toLower(c);
}

Value fnUCase(Interpreter& in, Args& a) {
  return a[0].isNull() ? a[0] : Value::string(mapEachCharacter<upperOf>(text(in, a[0])));
}
Value fnLCase(Interpreter& in, Args& a) {
  return a[0].isNull() ? a[0] : Value::string(mapEachCharacter<lowerOf>(text(in, a[0])));
}
Value fnTrim(Interpreter& in, Args& a) {
  return a[0].isNull() ? a[0] : Value::string(trimSpaces(text(in, a[0]), true, true));
}
Value fnLTrim(Interpreter& in, Args& a) {
  return a[0].isNull() ? a[0] : Value::string(trimSpaces(text(in, a[0]), true, false));
}
Value fnRTrim(Interpreter& in, Args& a) {
  return a[0].isNull() ? a[0] : Value::string(trimSpaces(text(in, a[0]), false, true));
}

Value fnReplace(Interpreter& in, Args& a) {
  const QString source = text(in, a[0]);
  const QString find = text(in, a[1]);
  const QString with = text(in, a[2]);
  const std::int32_t start = a.size() > 3 ? longArg(in, a[3]) : 1;
  std::int32_t count = a.size() > 4 ? longArg(in, a[4]) : -1;
  const Qt::CaseSensitivity cs = compareMode(in, a, 5);
  if (start < 1 || count < -1) {
    invalid();
  }
  // VBScript returns the text from `start` on, with the replacements made.
  const QString rest = start > source.size() ? QString() : source.mid(start - 1);
  if (find.isEmpty() || count == 0) {
    return Value::string(rest);
  }
  QString result;
  qsizetype position = 0;
  while (count != 0) {
    const qsizetype hit = rest.indexOf(find, position, cs);
    if (hit < 0) {
      break;
    }
    result += QStringView(rest).mid(position, hit - position);
    result += with;
    in.checkStringLength(result.size());
    position = hit + find.size();
    if (count > 0) {
      --count;
    }
  }
  result += QStringView(rest).mid(position);
  return Value::string(result);
}

Value fnInStr(Interpreter& in, Args& a) {
  std::size_t first = 0;
  std::int32_t start = 1;
  if (a.size() >= 3) {
    if (a[0].isNull()) {
      throw ScriptError::standard(errc::InvalidUseOfNull);
    }
    start = longArg(in, a[0]);
    first = 1;
    if (start < 1) {
      invalid();
    }
  }
  const Value& haystack = a[first];
  const Value& needle = a[first + 1];
  const Qt::CaseSensitivity cs = compareMode(in, a, first + 2);
  if (haystack.isNull() || needle.isNull()) {
    return Value::null();
  }
  const QString s1 = text(in, haystack);
  const QString s2 = text(in, needle);
  if (start > s1.size()) {
    return Value::longValue(0);
  }
  if (s2.isEmpty()) {
    return Value::longValue(start);
  }
  return Value::longValue(static_cast<std::int32_t>(s1.indexOf(s2, start - 1, cs) + 1));
}

Value fnInStrRev(Interpreter& in, Args& a) {
  if (a[0].isNull() || a[1].isNull()) {
    return Value::null();
  }
  const QString s1 = text(in, a[0]);
  const QString s2 = text(in, a[1]);
  std::int32_t start = a.size() > 2 ? longArg(in, a[2]) : -1;
  const Qt::CaseSensitivity cs = compareMode(in, a, 3);
  if (start == 0 || start < -1) {
    invalid();
  }
  if (start == -1) {
    start = static_cast<std::int32_t>(s1.size());
  }
  if (start > s1.size()) {
    return Value::longValue(0);
  }
  if (s2.isEmpty()) {
    return Value::longValue(start);
  }
  const qsizetype from = start - s2.size();
  if (from < 0) {
    return Value::longValue(0);
  }
  return Value::longValue(static_cast<std::int32_t>(s1.lastIndexOf(s2, from, cs) + 1));
}

Value fnSpace(Interpreter& in, Args& a) {
  const std::int32_t n = longArg(in, a[0]);
  if (n < 0) {
    invalid();
  }
  in.checkStringLength(n);
  return Value::string(QString(n, QLatin1Char(' ')));
}

Value fnString(Interpreter& in, Args& a) {
  const std::int32_t n = longArg(in, a[0]);
  if (n < 0) {
    invalid();
  }
  if (a[1].isNull()) {
    return a[1];
  }
  QChar c;
  if (a[1].isString()) {
    if (a[1].string().isEmpty()) {
      invalid();
    }
    c = a[1].string().front();
  } else {
    c = QChar(static_cast<char16_t>(longArg(in, a[1]) & 0xFF));
  }
  in.checkStringLength(n);
  return Value::string(QString(n, c));
}

Value fnStrReverse(Interpreter& in, Args& a) {
  QString s = text(in, a[0]);
  std::reverse(s.begin(), s.end());
  return Value::string(s);
}

Value fnStrComp(Interpreter& in, Args& a) {
  if (a[0].isNull() || a[1].isNull()) {
    return Value::null();
  }
  const int c = QString::compare(text(in, a[0]), text(in, a[1]), compareMode(in, a, 2));
  return Value::integer(static_cast<std::int16_t>(c < 0 ? -1 : (c > 0 ? 1 : 0)));
}

Value fnChr(Interpreter& in, Args& a) {
  const std::int32_t code = longArg(in, a[0]);
  if (code < 0 || code > 255) {
    invalid();
  }
  // Chr reads the code in Windows-1252, as the shop's Notepad files are written.
  const char16_t unit = codepage::Windows1252Unit(static_cast<unsigned char>(code));
  return Value::string(QString(QChar(unit)));
}

Value fnChrW(Interpreter& in, Args& a) {
  const std::int32_t code = longArg(in, a[0]);
  if (code < -32768 || code > 65535) {
    invalid();
  }
  return Value::string(QString(QChar(static_cast<char16_t>(code & 0xFFFF))));
}

Value fnAsc(Interpreter& in, Args& a) {
  const QString s = text(in, a[0]);
  if (s.isEmpty()) {
    invalid();
  }
  if (const auto byte = codepage::Windows1252Byte(s.front().unicode())) {
    return Value::integer(static_cast<std::int16_t>(*byte));
  }
  return Value::integer(63); // '?', as Windows does for characters outside the code page
}

Value fnAscW(Interpreter& in, Args& a) {
  const QString s = text(in, a[0]);
  if (s.isEmpty()) {
    invalid();
  }
  return Value::integer(static_cast<std::int16_t>(s.front().unicode()));
}

const BuiltinFunction StringFunctions[] = {
    {"len", fnLen, 1, 1},         {"left", fnLeft, 2, 2},     {"right", fnRight, 2, 2},
    {"mid", fnMid, 2, 3},         {"ucase", fnUCase, 1, 1},   {"lcase", fnLCase, 1, 1},
    {"trim", fnTrim, 1, 1},       {"ltrim", fnLTrim, 1, 1},   {"rtrim", fnRTrim, 1, 1},
    {"replace", fnReplace, 3, 6}, {"instr", fnInStr, 2, 4},   {"instrrev", fnInStrRev, 2, 4},
    {"space", fnSpace, 1, 1},     {"string", fnString, 2, 2}, {"strreverse", fnStrReverse, 1, 1},
    {"strcomp", fnStrComp, 2, 3}, {"chr", fnChr, 1, 1},       {"chrw", fnChrW, 1, 1},
    {"asc", fnAsc, 1, 1},         {"ascw", fnAscW, 1, 1},
};

} // namespace

std::span<const BuiltinFunction> stringFunctions() {
  return StringFunctions;
}

} // namespace script::builtins
