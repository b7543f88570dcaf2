#include "script/Builtins.h"

#include "script/ArrayData.h"
#include "script/Coercion.h"
#include "script/DateTime.h"
#include "script/Interpreter.h"
#include "script/ScriptError.h"

#include <QSet>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

namespace script {

namespace {

using Args = std::vector<Value>;
using Function = Value (*)(Interpreter&, Args&);

struct Entry {
  Function function;
  int minArgs;
  int maxArgs;
};

// ---- argument helpers ----

QString text(Interpreter& in, const Value& v) {
  return Coercion::toString(v, in.locale());
}

double number(Interpreter& in, const Value& v) {
  if (v.isNull()) {
    throw ScriptError::standard(errc::InvalidUseOfNull);
  }
  return Coercion::toDouble(v, in.locale());
}

std::int32_t longArg(Interpreter& in, const Value& v) {
  return Coercion::toLong(v, in.locale());
}

[[noreturn]] void invalid() {
  throw ScriptError::standard(errc::InvalidCall);
}

Qt::CaseSensitivity compareMode(Interpreter& in, const Args& a, std::size_t index) {
  if (a.size() <= index) {
    return Qt::CaseSensitive;
  }
  const std::int32_t mode = longArg(in, a[index]);
  if (mode != 0 && mode != 1) {
    invalid();
  }
  return mode == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

Value makeArray(Interpreter& in, std::vector<Value> values) {
  in.checkArrayElements(static_cast<std::int64_t>(values.size()));
  return Value::array(std::make_shared<ArrayData>(ArrayData::fromValues(std::move(values))));
}

const ArrayData& oneDimensional(const Value& v) {
  if (!v.isArray() || v.arrayData().dimensions() != 1) {
    throw ScriptError::standard(errc::TypeMismatch);
  }
  return v.arrayData();
}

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

// Rounds half to even at `digits` decimals, judging "half" on the decimal
// value as written (2.675 is treated as exactly 2.675, not its binary neighbour).
double roundDecimal(double x, int digits, bool halfEven) {
  if (!std::isfinite(x) || digits > 15) {
    return x;
  }
  const double scale = std::pow(10.0, digits);
  double scaled = x * scale;
  if (!std::isfinite(scaled) || std::fabs(scaled) > 1e15) {
    return x;
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15g", scaled);
  scaled = std::strtod(buffer, nullptr);
  double rounded = 0.0;
  if (halfEven) {
    rounded = std::nearbyint(scaled);
  } else {
    rounded = std::round(scaled);
  }
  return rounded / scale;
}

// ---- conversions ----

Value fnCStr(Interpreter& in, Args& a) {
  return Value::string(text(in, a[0]));
}
Value fnCInt(Interpreter& in, Args& a) {
  return Value::integer(Coercion::toInteger(a[0], in.locale()));
}
Value fnCLng(Interpreter& in, Args& a) {
  return Value::longValue(Coercion::toLong(a[0], in.locale()));
}
Value fnCByte(Interpreter& in, Args& a) {
  return Value::byte(Coercion::toByte(a[0], in.locale()));
}
Value fnCDbl(Interpreter& in, Args& a) {
  return Value::real(number(in, a[0]));
}
Value fnCSng(Interpreter& in, Args& a) {
  const double value = number(in, a[0]);
  if (std::fabs(value) > FLT_MAX) {
    throw ScriptError::standard(errc::Overflow);
  }
  return Value::single(static_cast<float>(value));
}
Value fnCBool(Interpreter& in, Args& a) {
  return Value::boolean(Coercion::toBoolean(a[0], in.locale()));
}
Value fnCCur(Interpreter& in, Args& a) {
  return Value::currency(Coercion::toCurrency(a[0], in.locale()));
}
Value fnCDate(Interpreter& in, Args& a) {
  return Value::date(Coercion::toDate(a[0], in.locale(), in.now().date().year()));
}

Value radixText(Interpreter& in, const Value& v, int radix) {
  if (v.isNull()) {
    return v;
  }
  const std::int32_t n = longArg(in, v);
  const bool narrow = v.type() == Value::Type::Integer || v.type() == Value::Type::Byte ||
                      v.type() == Value::Type::Boolean || v.isEmpty();
  const std::uint32_t bits = narrow ? static_cast<std::uint16_t>(n) : static_cast<std::uint32_t>(n);
  return Value::string(QString::number(bits, radix).toUpper());
}
Value fnHex(Interpreter& in, Args& a) {
  return radixText(in, a[0], 16);
}
Value fnOct(Interpreter& in, Args& a) {
  return radixText(in, a[0], 8);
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

// Windows-1252 differs from Latin-1 in 0x80-0x9F; Notepad files and Chr use it.
const char16_t Cp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

Value fnChr(Interpreter& in, Args& a) {
  const std::int32_t code = longArg(in, a[0]);
  if (code < 0 || code > 255) {
    invalid();
  }
  const char16_t unit =
      code >= 0x80 && code < 0xA0 ? Cp1252High[code - 0x80] : static_cast<char16_t>(code);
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
  const char16_t unit = s.front().unicode();
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
    return Value::integer(static_cast<std::int16_t>(unit));
  }
  for (int i = 0; i < 32; ++i) {
    if (Cp1252High[i] == unit) {
      return Value::integer(static_cast<std::int16_t>(0x80 + i));
    }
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

Value fnSplit(Interpreter& in, Args& a) {
  const QString source = text(in, a[0]);
  const QString delimiter = a.size() > 1 ? text(in, a[1]) : QStringLiteral(" ");
  std::int32_t count = a.size() > 2 ? longArg(in, a[2]) : -1;
  const Qt::CaseSensitivity cs = compareMode(in, a, 3);
  if (count < -1) {
    invalid();
  }
  std::vector<Value> parts;
  if (source.isEmpty() || count == 0) {
    return makeArray(in, std::move(parts));
  }
  if (delimiter.isEmpty()) {
    parts.push_back(Value::string(source));
    return makeArray(in, std::move(parts));
  }
  qsizetype position = 0;
  while (count < 0 || static_cast<std::int32_t>(parts.size()) < count - 1) {
    const qsizetype hit = source.indexOf(delimiter, position, cs);
    if (hit < 0) {
      break;
    }
    parts.push_back(Value::string(source.mid(position, hit - position)));
    in.checkArrayElements(static_cast<std::int64_t>(parts.size()));
    position = hit + delimiter.size();
  }
  parts.push_back(Value::string(source.mid(position)));
  return makeArray(in, std::move(parts));
}

Value fnJoin(Interpreter& in, Args& a) {
  const ArrayData& data = oneDimensional(a[0]);
  const QString delimiter = a.size() > 1 ? text(in, a[1]) : QStringLiteral(" ");
  QString result;
  bool first = true;
  for (const Value& item : data.values()) {
    if (!first) {
      result += delimiter;
    }
    first = false;
    if (!item.isNull()) {
      result += text(in, item);
    }
    in.checkStringLength(result.size());
  }
  return Value::string(result);
}

Value fnFilter(Interpreter& in, Args& a) {
  const ArrayData& data = oneDimensional(a[0]);
  const QString match = text(in, a[1]);
  const bool include = a.size() > 2 ? Coercion::toBoolean(a[2], in.locale()) : true;
  const Qt::CaseSensitivity cs = compareMode(in, a, 3);
  std::vector<Value> kept;
  for (const Value& item : data.values()) {
    const QString s = item.isNull() ? QString() : text(in, item);
    if (s.contains(match, cs) == include) {
      kept.push_back(Value::string(s));
    }
  }
  return makeArray(in, std::move(kept));
}

Value arrayBound(Interpreter& in, Args& a, bool upper) {
  if (!a[0].isArray()) {
    throw ScriptError::standard(errc::TypeMismatch);
  }
  const ArrayData& data = a[0].arrayData();
  const std::int32_t dimension = a.size() > 1 ? longArg(in, a[1]) : 1;
  if (dimension < 1 || dimension > data.dimensions()) {
    throw ScriptError::standard(errc::SubscriptOutOfRange);
  }
  return Value::longValue(upper ? data.upperBound(dimension - 1) : 0);
}
Value fnLBound(Interpreter& in, Args& a) {
  return arrayBound(in, a, false);
}
Value fnUBound(Interpreter& in, Args& a) {
  return arrayBound(in, a, true);
}
Value fnArray(Interpreter& in, Args& a) {
  return makeArray(in, a);
}

// ---- numbers ----

Value fnAbs(Interpreter& in, Args& a) {
  const Value& v = a[0];
  switch (v.type()) {
  case Value::Type::Null:
    return v;
  case Value::Type::Empty:
    return Value::integer(0);
  case Value::Type::Boolean:
  case Value::Type::Byte:
  case Value::Type::Integer:
  case Value::Type::Long:
    return v.integral() < 0 ? in.operators().negate(v)
                            : (v.type() == Value::Type::Boolean ? Value::integer(0) : v);
  case Value::Type::Single:
    return Value::single(static_cast<float>(std::fabs(v.number())));
  case Value::Type::Currency:
    return v.currencyScaled() < 0 ? in.operators().negate(v) : v;
  default:
    return Value::real(std::fabs(number(in, v)));
  }
}

Value integerPart(Interpreter& in, const Value& v, bool floorMode) {
  const auto cut = [floorMode](double x) { return floorMode ? std::floor(x) : std::trunc(x); };
  switch (v.type()) {
  case Value::Type::Null:
    return v;
  case Value::Type::Empty:
    return Value::integer(0);
  case Value::Type::Boolean:
    return Value::integer(static_cast<std::int16_t>(v.integral()));
  case Value::Type::Byte:
  case Value::Type::Integer:
  case Value::Type::Long:
    return v;
  case Value::Type::Single:
    return Value::single(static_cast<float>(cut(v.number())));
  case Value::Type::Currency: {
    const double whole = cut(v.currencyAmount());
    return Value::currency(Coercion::doubleToCurrency(whole));
  }
  case Value::Type::Date:
    return Value::date(cut(v.number()));
  default:
    return Value::real(cut(number(in, v)));
  }
}
Value fnInt(Interpreter& in, Args& a) {
  return integerPart(in, a[0], true);
}
Value fnFix(Interpreter& in, Args& a) {
  return integerPart(in, a[0], false);
}

Value fnRound(Interpreter& in, Args& a) {
  const Value& v = a[0];
  if (v.isNull()) {
    return v;
  }
  const std::int32_t digits = a.size() > 1 ? longArg(in, a[1]) : 0;
  if (digits < 0) {
    invalid();
  }
  switch (v.type()) {
  case Value::Type::Empty:
    return Value::integer(0);
  case Value::Type::Boolean:
    return Value::integer(static_cast<std::int16_t>(v.integral()));
  case Value::Type::Byte:
  case Value::Type::Integer:
  case Value::Type::Long:
    return v;
  case Value::Type::Single:
    return Value::single(static_cast<float>(roundDecimal(v.number(), digits, true)));
  case Value::Type::Currency: {
    if (digits >= Value::CurrencyDigits) {
      return v;
    }
    const double amount = v.currencyAmount();
    return Value::currency(Coercion::doubleToCurrency(roundDecimal(amount, digits, true)));
  }
  default:
    return Value::real(roundDecimal(number(in, v), digits, true));
  }
}

Value fnSgn(Interpreter& in, Args& a) {
  if (a[0].isNull()) {
    return a[0];
  }
  const double x = number(in, a[0]);
  return Value::integer(static_cast<std::int16_t>(x > 0 ? 1 : (x < 0 ? -1 : 0)));
}

Value checkedReal(double value) {
  if (!std::isfinite(value)) {
    throw ScriptError::standard(errc::Overflow);
  }
  return Value::real(value);
}

Value fnSqr(Interpreter& in, Args& a) {
  const double x = number(in, a[0]);
  if (x < 0) {
    invalid();
  }
  return Value::real(std::sqrt(x));
}
Value fnExp(Interpreter& in, Args& a) {
  return checkedReal(std::exp(number(in, a[0])));
}
Value fnLog(Interpreter& in, Args& a) {
  const double x = number(in, a[0]);
  if (x <= 0) {
    invalid();
  }
  return Value::real(std::log(x));
}
Value fnSin(Interpreter& in, Args& a) {
  return checkedReal(std::sin(number(in, a[0])));
}
Value fnCos(Interpreter& in, Args& a) {
  return checkedReal(std::cos(number(in, a[0])));
}
Value fnTan(Interpreter& in, Args& a) {
  return checkedReal(std::tan(number(in, a[0])));
}
Value fnAtn(Interpreter& in, Args& a) {
  return checkedReal(std::atan(number(in, a[0])));
}

Value fnRGB(Interpreter& in, Args& a) {
  std::int32_t parts[3] = {};
  for (int i = 0; i < 3; ++i) {
    parts[i] = longArg(in, a[i]);
    if (parts[i] < 0) {
      invalid();
    }
    parts[i] = std::min(parts[i], 255);
  }
  return Value::longValue(parts[0] + parts[1] * 256 + parts[2] * 65536);
}

// FormatNumber's and FormatPercent's optional arguments: digits after the point (-1: the
// default two), a leading zero before it, parentheses around negatives, grouping of thousands
// (-2 or Empty: the default).
struct NumberLayout {
  std::int32_t digits = 2;
  std::int32_t leadingZero = -2;
  std::int32_t parentheses = -2;
  std::int32_t grouping = -2;
};

NumberLayout numberLayout(Interpreter& in, const Args& a) {
  const auto option = [&](std::size_t index) {
    return a.size() > index && !a[index].isEmpty() ? longArg(in, a[index]) : -2;
  };
  NumberLayout layout;
  layout.digits = a.size() > 1 && !a[1].isEmpty() ? longArg(in, a[1]) : -1;
  if (layout.digits == -1) {
    layout.digits = 2;
  }
  if (layout.digits < 0 || layout.digits > 99) {
    invalid();
  }
  layout.leadingZero = option(2);
  layout.parentheses = option(3);
  layout.grouping = option(4);
  return layout;
}

// `suffix` ("%" for FormatPercent) goes inside the parentheses of a negative amount.
QString formatAmount(double x, const NumberLayout& layout, const QLocale& locale,
                     const QString& suffix) {
  const double rounded = roundDecimal(x, layout.digits, false);
  const bool negative = rounded < 0;
  QString result = QString::number(std::fabs(rounded), 'f', layout.digits);
  const qsizetype point = result.indexOf(QLatin1Char('.'));
  if (point >= 0) {
    result.replace(point, 1, locale.decimalPoint());
  }
  // Thousands are always grouped (as Windows does), not only from five digits
  // as some locales' data says; "use default" groups too.
  if (layout.grouping != 0) {
    for (qsizetype at = (point >= 0 ? point : result.size()) - 3; at > 0; at -= 3) {
      result.insert(at, locale.groupSeparator());
    }
  }
  if (layout.leadingZero == 0 && result.startsWith(QLatin1Char('0')) && result.size() > 1 &&
      !result[1].isDigit()) {
    result.remove(0, 1);
  }
  result += suffix;
  if (negative) {
    result = layout.parentheses == -1 ? QLatin1Char('(') + result + QLatin1Char(')')
                                      : locale.negativeSign() + result;
  }
  return result;
}

Value fnFormatNumber(Interpreter& in, Args& a) {
  const double x = number(in, a[0]);
  return Value::string(formatAmount(x, numberLayout(in, a), in.locale(), QString()));
}

Value fnFormatPercent(Interpreter& in, Args& a) {
  const double x = number(in, a[0]) * 100.0;
  return Value::string(
      formatAmount(x, numberLayout(in, a), in.locale(), QString(in.locale().percent())));
}

// ---- inspection ----

Value fnIsEmpty(Interpreter&, Args& a) {
  return Value::boolean(a[0].isEmpty());
}
Value fnIsNull(Interpreter&, Args& a) {
  return Value::boolean(a[0].isNull());
}
Value fnIsArray(Interpreter&, Args& a) {
  return Value::boolean(a[0].isArray());
}
Value fnIsObject(Interpreter&, Args& a) {
  return Value::boolean(a[0].type() == Value::Type::Nothing);
}
Value fnIsNumeric(Interpreter& in, Args& a) {
  const Value& v = a[0];
  if (v.isEmpty() || v.isNumber() || v.type() == Value::Type::Boolean) {
    return Value::boolean(true);
  }
  if (v.isString()) {
    return Value::boolean(Coercion::parseNumber(v.string(), in.locale()).has_value());
  }
  return Value::boolean(false);
}
Value fnIsDate(Interpreter& in, Args& a) {
  const Value& v = a[0];
  if (v.type() == Value::Type::Date) {
    return Value::boolean(true);
  }
  if (v.isString()) {
    return Value::boolean(DateTime::parse(v.string(), Coercion::localeIsMonthFirst(in.locale()),
                                          in.now().date().year())
                              .has_value());
  }
  return Value::boolean(false);
}
Value fnTypeName(Interpreter&, Args& a) {
  return Value::string(a[0].typeName());
}
Value fnVarType(Interpreter&, Args& a) {
  return Value::integer(static_cast<std::int16_t>(a[0].varType()));
}

// ---- dates ----

double dateArg(Interpreter& in, const Value& v) {
  return Coercion::toDate(v, in.locale(), in.now().date().year());
}

Value fnNow(Interpreter& in, Args&) {
  return Value::date(DateTime::fromQDateTime(in.now()));
}
Value fnDate(Interpreter& in, Args&) {
  return Value::date(std::trunc(DateTime::fromQDateTime(in.now())));
}
Value fnTime(Interpreter& in, Args&) {
  return Value::date(DateTime::timeFraction(DateTime::fromQDateTime(in.now())));
}

template <int DateTime::Parts::*Field> Value datePart(Interpreter& in, Args& a) {
  if (a[0].isNull()) {
    return a[0];
  }
  const DateTime::Parts parts = DateTime::split(dateArg(in, a[0]));
  return Value::integer(static_cast<std::int16_t>(parts.*Field));
}

int firstDayOfWeek(Interpreter& in, const Args& a, std::size_t index) {
  std::int32_t first = a.size() > index ? longArg(in, a[index]) : 1;
  if (first == 0) {
    first = static_cast<int>(in.locale().firstDayOfWeek()) % 7 + 1;
  }
  if (first < 1 || first > 7) {
    invalid();
  }
  return first;
}

// Day of the week with Sunday = 1.
int sundayBased(double oleDate) {
  return DateTime::toQDate(oleDate).dayOfWeek() % 7 + 1;
}

Value fnWeekday(Interpreter& in, Args& a) {
  if (a[0].isNull()) {
    return a[0];
  }
  const double date = dateArg(in, a[0]);
  const int first = firstDayOfWeek(in, a, 1);
  return Value::integer(static_cast<std::int16_t>((sundayBased(date) - first + 7) % 7 + 1));
}

Value fnWeekdayName(Interpreter& in, Args& a) {
  const std::int32_t weekday = longArg(in, a[0]);
  const bool abbreviate = a.size() > 1 && Coercion::toBoolean(a[1], in.locale());
  const int first = firstDayOfWeek(in, a, 2);
  if (weekday < 1 || weekday > 7) {
    invalid();
  }
  // Sunday-based day of the week (1-7) to Qt's Monday-based one.
  const int sundayBasedDay = (weekday - 1 + first - 1) % 7 + 1;
  const int qtDay = (sundayBasedDay + 5) % 7 + 1;
  return Value::string(
      in.locale().dayName(qtDay, abbreviate ? QLocale::ShortFormat : QLocale::LongFormat));
}

Value fnMonthName(Interpreter& in, Args& a) {
  const std::int32_t month = longArg(in, a[0]);
  const bool abbreviate = a.size() > 1 && Coercion::toBoolean(a[1], in.locale());
  if (month < 1 || month > 12) {
    invalid();
  }
  return Value::string(
      in.locale().monthName(month, abbreviate ? QLocale::ShortFormat : QLocale::LongFormat));
}

Value fnDateValue(Interpreter& in, Args& a) {
  if (a[0].isNull()) {
    return a[0];
  }
  return Value::date(DateTime::fromDays(DateTime::wholeDays(dateArg(in, a[0])), 0.0));
}

Value fnTimeValue(Interpreter& in, Args& a) {
  if (a[0].isNull()) {
    return a[0];
  }
  return Value::date(DateTime::timeFraction(dateArg(in, a[0])));
}

// Which week is the first of a year (DatePart's last argument).
enum class FirstWeek { Jan1 = 1, FourDays = 2, FullWeek = 3 };

FirstWeek firstWeekOfYear(Interpreter& in, const Args& a, std::size_t index) {
  const std::int32_t rule = a.size() > index ? longArg(in, a[index]) : 1;
  if (rule < 0 || rule > 3) {
    invalid();
  }
  // "Use the system's" is the first of January, as in the United States.
  return rule == 0 ? FirstWeek::Jan1 : static_cast<FirstWeek>(rule);
}

// Days from the week's first day to `date`, 0-6.
int daysIntoWeek(const QDate& date, int firstDay) {
  return (date.dayOfWeek() % 7 + 1 - firstDay + 7) % 7;
}

QDate weekOneStart(int year, int firstDay, FirstWeek rule) {
  const QDate january1(year, 1, 1);
  const int before = daysIntoWeek(january1, firstDay);
  const QDate start = january1.addDays(-before);
  const bool startsLater =
      (rule == FirstWeek::FourDays && before > 3) || (rule == FirstWeek::FullWeek && before > 0);
  return startsLater ? start.addDays(7) : start;
}

int weekOfYear(const QDate& date, int firstDay, FirstWeek rule) {
  QDate start = weekOneStart(date.year(), firstDay, rule);
  if (date < start) {
    start = weekOneStart(date.year() - 1, firstDay, rule);
  }
  return static_cast<int>(start.daysTo(date) / 7 + 1);
}

Value fnDatePart(Interpreter& in, Args& a) {
  const QString interval = text(in, a[0]).toLower();
  if (a[1].isNull()) {
    return Value::null();
  }
  const double date = dateArg(in, a[1]);
  const int first = firstDayOfWeek(in, a, 2);
  const FirstWeek rule = firstWeekOfYear(in, a, 3);
  const DateTime::Parts p = DateTime::split(date);
  const QDate day(p.year, p.month, p.day);
  int result = 0;
  if (interval == QLatin1String("yyyy")) {
    result = p.year;
  } else if (interval == QLatin1String("q")) {
    result = (p.month - 1) / 3 + 1;
  } else if (interval == QLatin1String("m")) {
    result = p.month;
  } else if (interval == QLatin1String("y")) {
    result = day.dayOfYear();
  } else if (interval == QLatin1String("d")) {
    result = p.day;
  } else if (interval == QLatin1String("w")) {
    result = daysIntoWeek(day, first) + 1;
  } else if (interval == QLatin1String("ww")) {
    result = weekOfYear(day, first, rule);
  } else if (interval == QLatin1String("h")) {
    result = p.hour;
  } else if (interval == QLatin1String("n")) {
    result = p.minute;
  } else if (interval == QLatin1String("s")) {
    result = p.second;
  } else {
    invalid();
  }
  return Value::integer(static_cast<std::int16_t>(result));
}

Value checkedDate(double value) {
  if (std::isnan(value) || !DateTime::isValid(value)) {
    invalid();
  }
  return Value::date(value);
}

Value fnDateSerial(Interpreter& in, Args& a) {
  return checkedDate(DateTime::serial(number(in, a[0]), number(in, a[1]), number(in, a[2])));
}

Value fnTimeSerial(Interpreter& in, Args& a) {
  return checkedDate(DateTime::timeSerial(number(in, a[0]), number(in, a[1]), number(in, a[2])));
}

QDateTime toQDateTime(double oleDate) {
  const DateTime::Parts p = DateTime::split(oleDate);
  return QDateTime(QDate(p.year, p.month, p.day), QTime(p.hour, p.minute, p.second), Qt::UTC);
}

Value fnDateAdd(Interpreter& in, Args& a) {
  const QString interval = text(in, a[0]).toLower();
  const double amount = std::nearbyint(number(in, a[1]));
  const double date = dateArg(in, a[2]);
  if (std::fabs(amount) > 1e9) {
    invalid();
  }
  const auto n = static_cast<qint64>(amount);
  const QDateTime start = toQDateTime(date);
  QDateTime result;
  if (interval == QLatin1String("yyyy")) {
    result = start.addYears(static_cast<int>(n));
  } else if (interval == QLatin1String("q")) {
    result = start.addMonths(static_cast<int>(n * 3));
  } else if (interval == QLatin1String("m")) {
    result = start.addMonths(static_cast<int>(n));
  } else if (interval == QLatin1String("y") || interval == QLatin1String("d") ||
             interval == QLatin1String("w")) {
    result = start.addDays(n);
  } else if (interval == QLatin1String("ww")) {
    result = start.addDays(n * 7);
  } else if (interval == QLatin1String("h")) {
    result = start.addSecs(n * 3600);
  } else if (interval == QLatin1String("n")) {
    result = start.addSecs(n * 60);
  } else if (interval == QLatin1String("s")) {
    result = start.addSecs(n);
  } else {
    invalid();
  }
  if (!result.isValid()) {
    invalid();
  }
  return checkedDate(DateTime::fromQDateTime(result));
}

Value fnDateDiff(Interpreter& in, Args& a) {
  const QString interval = text(in, a[0]).toLower();
  if (a[1].isNull() || a[2].isNull()) {
    return Value::null();
  }
  const double d1 = dateArg(in, a[1]);
  const double d2 = dateArg(in, a[2]);
  const DateTime::Parts p1 = DateTime::split(d1);
  const DateTime::Parts p2 = DateTime::split(d2);
  const std::int64_t day1 = DateTime::daysFromDate(p1.year, p1.month, p1.day);
  const std::int64_t day2 = DateTime::daysFromDate(p2.year, p2.month, p2.day);
  const std::int64_t sec1 = day1 * 86400 + p1.hour * 3600 + p1.minute * 60 + p1.second;
  const std::int64_t sec2 = day2 * 86400 + p2.hour * 3600 + p2.minute * 60 + p2.second;
  std::int64_t result = 0;
  if (interval == QLatin1String("yyyy")) {
    result = p2.year - p1.year;
  } else if (interval == QLatin1String("q")) {
    result = (p2.year * 4 + (p2.month - 1) / 3) - (p1.year * 4 + (p1.month - 1) / 3);
  } else if (interval == QLatin1String("m")) {
    result = (p2.year * 12 + p2.month) - (p1.year * 12 + p1.month);
  } else if (interval == QLatin1String("y") || interval == QLatin1String("d")) {
    result = day2 - day1;
  } else if (interval == QLatin1String("w")) {
    result = (day2 - day1) / 7;
  } else if (interval == QLatin1String("ww")) {
    const int first = firstDayOfWeek(in, a, 3);
    const auto weekStart = [first](std::int64_t day, double ole) {
      return day - (sundayBased(ole) - first + 7) % 7;
    };
    result = (weekStart(day2, d2) - weekStart(day1, d1)) / 7;
  } else if (interval == QLatin1String("h")) {
    result = (sec2 / 3600 - (sec2 % 3600 < 0 ? 1 : 0)) - (sec1 / 3600 - (sec1 % 3600 < 0 ? 1 : 0));
  } else if (interval == QLatin1String("n")) {
    result = (sec2 / 60 - (sec2 % 60 < 0 ? 1 : 0)) - (sec1 / 60 - (sec1 % 60 < 0 ? 1 : 0));
  } else if (interval == QLatin1String("s")) {
    result = sec2 - sec1;
  } else {
    invalid();
  }
  if (result < INT32_MIN || result > INT32_MAX) {
    throw ScriptError::standard(errc::Overflow);
  }
  return Value::longValue(static_cast<std::int32_t>(result));
}

const std::unordered_map<QString, Entry>& table() {
  static const std::unordered_map<QString, Entry> functions = {
      {QStringLiteral("len"), {fnLen, 1, 1}},
      {QStringLiteral("left"), {fnLeft, 2, 2}},
      {QStringLiteral("right"), {fnRight, 2, 2}},
      {QStringLiteral("mid"), {fnMid, 2, 3}},
      {QStringLiteral("ucase"), {fnUCase, 1, 1}},
      {QStringLiteral("lcase"), {fnLCase, 1, 1}},
      {QStringLiteral("trim"), {fnTrim, 1, 1}},
      {QStringLiteral("ltrim"), {fnLTrim, 1, 1}},
      {QStringLiteral("rtrim"), {fnRTrim, 1, 1}},
      {QStringLiteral("replace"), {fnReplace, 3, 6}},
      {QStringLiteral("instr"), {fnInStr, 2, 4}},
      {QStringLiteral("instrrev"), {fnInStrRev, 2, 4}},
      {QStringLiteral("space"), {fnSpace, 1, 1}},
      {QStringLiteral("string"), {fnString, 2, 2}},
      {QStringLiteral("strreverse"), {fnStrReverse, 1, 1}},
      {QStringLiteral("strcomp"), {fnStrComp, 2, 3}},
      {QStringLiteral("chr"), {fnChr, 1, 1}},
      {QStringLiteral("chrw"), {fnChrW, 1, 1}},
      {QStringLiteral("asc"), {fnAsc, 1, 1}},
      {QStringLiteral("ascw"), {fnAscW, 1, 1}},
      {QStringLiteral("split"), {fnSplit, 1, 4}},
      {QStringLiteral("join"), {fnJoin, 1, 2}},
      {QStringLiteral("filter"), {fnFilter, 2, 4}},
      {QStringLiteral("lbound"), {fnLBound, 1, 2}},
      {QStringLiteral("ubound"), {fnUBound, 1, 2}},
      {QStringLiteral("array"), {fnArray, 0, 1024}},
      {QStringLiteral("cstr"), {fnCStr, 1, 1}},
      {QStringLiteral("cint"), {fnCInt, 1, 1}},
      {QStringLiteral("clng"), {fnCLng, 1, 1}},
      {QStringLiteral("cdbl"), {fnCDbl, 1, 1}},
      {QStringLiteral("csng"), {fnCSng, 1, 1}},
      {QStringLiteral("cbool"), {fnCBool, 1, 1}},
      {QStringLiteral("cbyte"), {fnCByte, 1, 1}},
      {QStringLiteral("ccur"), {fnCCur, 1, 1}},
      {QStringLiteral("cdate"), {fnCDate, 1, 1}},
      {QStringLiteral("hex"), {fnHex, 1, 1}},
      {QStringLiteral("oct"), {fnOct, 1, 1}},
      {QStringLiteral("abs"), {fnAbs, 1, 1}},
      {QStringLiteral("int"), {fnInt, 1, 1}},
      {QStringLiteral("fix"), {fnFix, 1, 1}},
      {QStringLiteral("round"), {fnRound, 1, 2}},
      {QStringLiteral("sgn"), {fnSgn, 1, 1}},
      {QStringLiteral("sqr"), {fnSqr, 1, 1}},
      {QStringLiteral("exp"), {fnExp, 1, 1}},
      {QStringLiteral("log"), {fnLog, 1, 1}},
      {QStringLiteral("sin"), {fnSin, 1, 1}},
      {QStringLiteral("cos"), {fnCos, 1, 1}},
      {QStringLiteral("tan"), {fnTan, 1, 1}},
      {QStringLiteral("atn"), {fnAtn, 1, 1}},
      {QStringLiteral("isempty"), {fnIsEmpty, 1, 1}},
      {QStringLiteral("isnull"), {fnIsNull, 1, 1}},
      {QStringLiteral("isnumeric"), {fnIsNumeric, 1, 1}},
      {QStringLiteral("isdate"), {fnIsDate, 1, 1}},
      {QStringLiteral("isarray"), {fnIsArray, 1, 1}},
      {QStringLiteral("isobject"), {fnIsObject, 1, 1}},
      {QStringLiteral("typename"), {fnTypeName, 1, 1}},
      {QStringLiteral("vartype"), {fnVarType, 1, 1}},
      {QStringLiteral("date"), {fnDate, 0, 0}},
      {QStringLiteral("time"), {fnTime, 0, 0}},
      {QStringLiteral("now"), {fnNow, 0, 0}},
      {QStringLiteral("year"), {datePart<&DateTime::Parts::year>, 1, 1}},
      {QStringLiteral("month"), {datePart<&DateTime::Parts::month>, 1, 1}},
      {QStringLiteral("day"), {datePart<&DateTime::Parts::day>, 1, 1}},
      {QStringLiteral("hour"), {datePart<&DateTime::Parts::hour>, 1, 1}},
      {QStringLiteral("minute"), {datePart<&DateTime::Parts::minute>, 1, 1}},
      {QStringLiteral("second"), {datePart<&DateTime::Parts::second>, 1, 1}},
      {QStringLiteral("weekday"), {fnWeekday, 1, 2}},
      {QStringLiteral("dateserial"), {fnDateSerial, 3, 3}},
      {QStringLiteral("timeserial"), {fnTimeSerial, 3, 3}},
      {QStringLiteral("dateadd"), {fnDateAdd, 3, 3}},
      {QStringLiteral("datediff"), {fnDateDiff, 3, 5}},
      {QStringLiteral("formatnumber"), {fnFormatNumber, 1, 5}},
      {QStringLiteral("formatpercent"), {fnFormatPercent, 1, 5}},
      {QStringLiteral("weekdayname"), {fnWeekdayName, 1, 3}},
      {QStringLiteral("monthname"), {fnMonthName, 1, 2}},
      {QStringLiteral("datepart"), {fnDatePart, 2, 4}},
      {QStringLiteral("datevalue"), {fnDateValue, 1, 1}},
      {QStringLiteral("timevalue"), {fnTimeValue, 1, 1}},
      {QStringLiteral("rgb"), {fnRGB, 3, 3}},
  };
  return functions;
}

const std::unordered_map<QString, Value>& constants() {
  static const std::unordered_map<QString, Value> values = [] {
    std::unordered_map<QString, Value> v;
    const auto text = [&v](const char* name, QString s) {
      v.emplace(QString::fromLatin1(name), Value::string(std::move(s)));
    };
    const auto integer = [&v](const char* name, std::int16_t n) {
      v.emplace(QString::fromLatin1(name), Value::integer(n));
    };
    const auto longValue = [&v](const char* name, std::int32_t n) {
      v.emplace(QString::fromLatin1(name), Value::longValue(n));
    };
    text("vbcrlf", QStringLiteral("\r\n"));
    text("vbnewline", QStringLiteral("\r\n"));
    text("vbcr", QStringLiteral("\r"));
    text("vblf", QStringLiteral("\n"));
    text("vbtab", QStringLiteral("\t"));
    text("vbnullstring", QString());
    text("vbnullchar", QString(QChar(0)));
    text("vbformfeed", QStringLiteral("\f"));
    text("vbverticaltab", QStringLiteral("\v"));
    text("vbback", QStringLiteral("\b"));
    integer("vbtrue", -1);
    integer("vbfalse", 0);
    integer("vbusedefault", -2);
    integer("vbbinarycompare", 0);
    integer("vbtextcompare", 1);
    integer("vbdatabasecompare", 2);
    longValue("vbblack", 0x000000);
    longValue("vbred", 0x0000FF);
    longValue("vbgreen", 0x00FF00);
    longValue("vbyellow", 0x00FFFF);
    longValue("vbblue", 0xFF0000);
    longValue("vbmagenta", 0xFF00FF);
    longValue("vbcyan", 0xFFFF00);
    longValue("vbwhite", 0xFFFFFF);
    integer("vbusesystemdayofweek", 0);
    integer("vbsunday", 1);
    integer("vbmonday", 2);
    integer("vbtuesday", 3);
    integer("vbwednesday", 4);
    integer("vbthursday", 5);
    integer("vbfriday", 6);
    integer("vbsaturday", 7);
    integer("vbusesystem", 0);
    integer("vbfirstjan1", 1);
    integer("vbfirstfourdays", 2);
    integer("vbfirstfullweek", 3);
    integer("vbgeneraldate", 0);
    integer("vblongdate", 1);
    integer("vbshortdate", 2);
    integer("vblongtime", 3);
    integer("vbshorttime", 4);
    integer("vbempty", 0);
    integer("vbnull", 1);
    integer("vbinteger", 2);
    integer("vblong", 3);
    integer("vbsingle", 4);
    integer("vbdouble", 5);
    integer("vbcurrency", 6);
    integer("vbdate", 7);
    integer("vbstring", 8);
    integer("vbobject", 9);
    integer("vberror", 10);
    integer("vbboolean", 11);
    integer("vbvariant", 12);
    integer("vbdataobject", 13);
    integer("vbdecimal", 14);
    integer("vbbyte", 17);
    integer("vbarray", 8192);
    longValue("vbobjecterror", -2147221504);
    return v;
  }();
  return values;
}

} // namespace

bool Builtins::isFunction(const QString& key) {
  return table().count(key) != 0;
}

bool Builtins::isForbidden(const QString& key) {
  static const QSet<QString> names = {
      QStringLiteral("createobject"),  QStringLiteral("getobject"), QStringLiteral("execute"),
      QStringLiteral("executeglobal"), QStringLiteral("eval"),      QStringLiteral("msgbox"),
      QStringLiteral("inputbox"),      QStringLiteral("getref"),    QStringLiteral("loadpicture"),
      QStringLiteral("setlocale"),
  };
  return names.contains(key);
}

std::optional<Value> Builtins::constant(const QString& key) {
  const auto& values = constants();
  const auto it = values.find(key);
  if (it == values.end()) {
    return std::nullopt;
  }
  return it->second;
}

Value Builtins::call(Interpreter& interpreter, const QString& key, const QString& name,
                     std::vector<Value>& args) {
  const QString quotedName = ScriptError::quoted(name);
  if (isForbidden(key)) {
    throw ScriptError(
        errc::PermissionDenied,
        QStringLiteral("Permission denied: %1 is not available in layout files").arg(quotedName));
  }
  const auto& functions = table();
  const auto it = functions.find(key);
  if (it == functions.end()) {
    throw ScriptError::standard(errc::TypeMismatch, quotedName);
  }
  const Entry& entry = it->second;
  const auto count = static_cast<int>(args.size());
  if (count < entry.minArgs || count > entry.maxArgs) {
    throw ScriptError::standard(errc::WrongArgumentCount, quotedName);
  }
  return entry.function(interpreter, args);
}

} // namespace script
