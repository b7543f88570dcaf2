// Numbers and conversions: CStr, CInt …, Abs, Round, Sqr …, FormatNumber, FormatPercent,
// TypeName and the Is… tests of a value's subtype.
#include "script/BuiltinArgs.h"
#include "script/Coercion.h"
#include "script/Interpreter.h"
#include "script/ScriptError.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace script::builtins {

namespace {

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

// Empty, Boolean and the whole-number subtypes have nothing for Int, Fix or Round to cut.
std::optional<Value> alreadyWhole(const Value& v) {
  switch (v.type()) {
  case Value::Type::Empty:
    return Value::integer(0);
  case Value::Type::Boolean:
    return Value::integer(static_cast<std::int16_t>(v.integral()));
  case Value::Type::Byte:
  case Value::Type::Integer:
  case Value::Type::Long:
    return v;
  default:
    return std::nullopt;
  }
}

Value integerPart(Interpreter& in, const Value& v, bool floorMode) {
  const auto cut = [floorMode](double x) { return floorMode ? std::floor(x) : std::trunc(x); };
  if (auto whole = alreadyWhole(v)) {
    return *whole;
  }
  switch (v.type()) {
  case Value::Type::Null:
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
  if (auto whole = alreadyWhole(v)) {
    return *whole;
  }
  switch (v.type()) {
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
Value fnTypeName(Interpreter&, Args& a) {
  return Value::string(a[0].typeName());
}
Value fnVarType(Interpreter&, Args& a) {
  return Value::integer(static_cast<std::int16_t>(a[0].varType()));
}

const BuiltinFunction MathFunctions[] = {
    {"cstr", fnCStr, 1, 1},
    {"cint", fnCInt, 1, 1},
    {"clng", fnCLng, 1, 1},
    {"cdbl", fnCDbl, 1, 1},
    {"csng", fnCSng, 1, 1},
    {"cbool", fnCBool, 1, 1},
    {"cbyte", fnCByte, 1, 1},
    {"ccur", fnCCur, 1, 1},
    {"cdate", fnCDate, 1, 1},
    {"hex", fnHex, 1, 1},
    {"oct", fnOct, 1, 1},
    {"abs", fnAbs, 1, 1},
    {"int", fnInt, 1, 1},
    {"fix", fnFix, 1, 1},
    {"round", fnRound, 1, 2},
    {"sgn", fnSgn, 1, 1},
    {"sqr", fnSqr, 1, 1},
    {"exp", fnExp, 1, 1},
    {"log", fnLog, 1, 1},
    {"sin", fnSin, 1, 1},
    {"cos", fnCos, 1, 1},
    {"tan", fnTan, 1, 1},
    {"atn", fnAtn, 1, 1},
    {"isempty", fnIsEmpty, 1, 1},
    {"isnull", fnIsNull, 1, 1},
    {"isnumeric", fnIsNumeric, 1, 1},
    {"isobject", fnIsObject, 1, 1},
    {"typename", fnTypeName, 1, 1},
    {"vartype", fnVarType, 1, 1},
    {"formatnumber", fnFormatNumber, 1, 5},
    {"formatpercent", fnFormatPercent, 1, 5},
    {"rgb", fnRGB, 3, 3},
};

} // namespace

std::span<const BuiltinFunction> mathFunctions() {
  return MathFunctions;
}

} // namespace script::builtins
