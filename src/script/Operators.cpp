#include "script/Operators.h"

#include "script/Coercion.h"
#include "script/DateTime.h"
#include "script/ScriptError.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace script {

namespace {

bool isObjectLike(const Value& v) {
  return v.isArray() || v.type() == Value::Type::Nothing;
}

void requireScalar(const Value& a, const Value& b) {
  if (isObjectLike(a) || isObjectLike(b)) {
    throw ScriptError::standard(errc::TypeMismatch);
  }
}

bool isIntegral(const Value& v) {
  switch (v.type()) {
  case Value::Type::Empty:
  case Value::Type::Boolean:
  case Value::Type::Byte:
  case Value::Type::Integer:
  case Value::Type::Long:
    return true;
  default:
    return false;
  }
}

bool isSmallIntegral(const Value& v) {
  return isIntegral(v) && v.type() != Value::Type::Long;
}

// Integer results widen instead of overflowing: Byte -> Integer -> Long -> Double.
Value fitIntegral(std::int64_t result, bool allowByte, bool allowInteger) {
  if (allowByte && result >= 0 && result <= 255) {
    return Value::byte(static_cast<std::uint8_t>(result));
  }
  if (allowInteger && result >= -32768 && result <= 32767) {
    return Value::integer(static_cast<std::int16_t>(result));
  }
  if (result >= std::numeric_limits<std::int32_t>::min() &&
      result <= std::numeric_limits<std::int32_t>::max()) {
    return Value::longValue(static_cast<std::int32_t>(result));
  }
  return Value::real(static_cast<double>(result));
}

Value checkedDouble(double value) {
  if (!std::isfinite(value)) {
    throw ScriptError::standard(errc::Overflow);
  }
  return Value::real(value);
}

std::int64_t currencyProduct(std::int64_t a, std::int64_t b) {
  const __int128 product = static_cast<__int128>(a) * b;
  constexpr __int128 scale = Value::CurrencyScale;
  __int128 quotient = product / scale;
  const __int128 remainder = product % scale;
  // Round half to even, as VBScript does for Currency.
  const __int128 twice = (remainder < 0 ? -remainder : remainder) * 2;
  if (twice > scale || (twice == scale && (quotient % 2) != 0)) {
    quotient += product < 0 ? -1 : 1;
  }
  if (quotient > std::numeric_limits<std::int64_t>::max() ||
      quotient < std::numeric_limits<std::int64_t>::min()) {
    throw ScriptError::standard(errc::Overflow);
  }
  return static_cast<std::int64_t>(quotient);
}

Value nullOr(const Value& other, bool whenTrue) {
  if (other.type() == Value::Type::Boolean && other.boolean() == whenTrue) {
    return other;
  }
  return Value::null();
}

} // namespace

Operators::Rank Operators::rankOf(const Value& v) const {
  switch (v.type()) {
  case Value::Type::Byte:
    return Rank::Byte;
  case Value::Type::Long:
    return Rank::Long;
  case Value::Type::Single:
    return Rank::Single;
  case Value::Type::Double:
  case Value::Type::String:
    return Rank::Double;
  case Value::Type::Currency:
    return Rank::Currency;
  case Value::Type::Date:
    return Rank::Date;
  default:
    return Rank::Integer;
  }
}

Value Operators::arithmetic(Arith op, const Value& a, const Value& b) const {
  if (a.isNull() || b.isNull()) {
    return Value::null();
  }
  requireScalar(a, b);
  const Rank ra = rankOf(a);
  const Rank rb = rankOf(b);
  Rank rank = std::max(ra, rb);
  if (rank == Rank::Single && (ra == Rank::Long || rb == Rank::Long)) {
    rank = Rank::Double;
  }
  // A fraction of a cent must survive a product: Currency times Single or Double is Double.
  if (rank == Rank::Currency && op == Arith::Multiply && (isFloating(ra) || isFloating(rb))) {
    rank = Rank::Double;
  }
  if (rank == Rank::Date &&
      (op == Arith::Multiply || (ra == Rank::Date && rb == Rank::Date && op == Arith::Subtract))) {
    rank = Rank::Double;
  }
  switch (rank) {
  case Rank::Byte:
  case Rank::Integer:
  case Rank::Long: {
    const std::int64_t x = a.integral();
    const std::int64_t y = b.integral();
    const std::int64_t r = op == Arith::Add ? x + y : op == Arith::Subtract ? x - y : x * y;
    return fitIntegral(r, rank == Rank::Byte, rank != Rank::Long);
  }
  case Rank::Single:
  case Rank::Double:
  case Rank::Date: {
    const double x = Coercion::toDouble(a, m_locale);
    const double y = Coercion::toDouble(b, m_locale);
    const double r = op == Arith::Add ? x + y : op == Arith::Subtract ? x - y : x * y;
    if (rank == Rank::Date) {
      if (!DateTime::isValid(r)) {
        throw ScriptError::standard(errc::Overflow);
      }
      return Value::date(r);
    }
    if (rank == Rank::Single && std::fabs(r) <= FLT_MAX) {
      return Value::single(static_cast<float>(r));
    }
    return checkedDouble(r);
  }
  case Rank::Currency: {
    const std::int64_t x = Coercion::toCurrency(a, m_locale);
    const std::int64_t y = Coercion::toCurrency(b, m_locale);
    std::int64_t r = 0;
    if (op == Arith::Multiply) {
      r = currencyProduct(x, y);
    } else if (op == Arith::Add ? __builtin_add_overflow(x, y, &r)
                                : __builtin_sub_overflow(x, y, &r)) {
      throw ScriptError::standard(errc::Overflow);
    }
    return Value::currency(r);
  }
  }
  throw ScriptError::standard(errc::TypeMismatch);
}

Value Operators::add(const Value& a, const Value& b) const {
  if (a.isString() && (b.isString() || b.isEmpty())) {
    return Value::string(a.string() + b.string());
  }
  if (a.isEmpty() && b.isString()) {
    return b;
  }
  return arithmetic(Arith::Add, a, b);
}

Value Operators::subtract(const Value& a, const Value& b) const {
  return arithmetic(Arith::Subtract, a, b);
}

Value Operators::multiply(const Value& a, const Value& b) const {
  return arithmetic(Arith::Multiply, a, b);
}

Value Operators::divide(const Value& a, const Value& b) const {
  if (a.isNull() || b.isNull()) {
    return Value::null();
  }
  requireScalar(a, b);
  const double x = Coercion::toDouble(a, m_locale);
  const double y = Coercion::toDouble(b, m_locale);
  if (y == 0.0) {
    // VBScript reports 0/0 as an overflow and anything else over zero as division by zero.
    throw ScriptError::standard(x == 0.0 ? errc::Overflow : errc::DivisionByZero);
  }
  return checkedDouble(x / y);
}

namespace {

// The operands of \ and Mod: both taken as whole numbers, the divisor never zero, and which
// result types the pair allows.
struct IntegralOperands {
  std::int64_t dividend;
  std::int64_t divisor;
  bool bytes;
  bool small;
};

IntegralOperands integralOperands(const Value& a, const Value& b, const QLocale& locale) {
  requireScalar(a, b);
  const std::int64_t dividend = Coercion::toLong(a, locale);
  const std::int64_t divisor = Coercion::toLong(b, locale);
  if (divisor == 0) {
    throw ScriptError::standard(errc::DivisionByZero);
  }
  return {dividend, divisor, a.type() == Value::Type::Byte && b.type() == Value::Type::Byte,
          isSmallIntegral(a) && isSmallIntegral(b)};
}

} // namespace

Value Operators::integerDivide(const Value& a, const Value& b) const {
  if (a.isNull() || b.isNull()) {
    return Value::null();
  }
  const IntegralOperands op = integralOperands(a, b, m_locale);
  const Value result = fitIntegral(op.dividend / op.divisor, op.bytes, op.small);
  if (result.type() == Value::Type::Double) {
    throw ScriptError::standard(errc::Overflow);
  }
  return result;
}

Value Operators::modulo(const Value& a, const Value& b) const {
  if (a.isNull() || b.isNull()) {
    return Value::null();
  }
  const IntegralOperands op = integralOperands(a, b, m_locale);
  return fitIntegral(op.dividend % op.divisor, op.bytes, op.small);
}

Value Operators::power(const Value& a, const Value& b) const {
  if (a.isNull() || b.isNull()) {
    return Value::null();
  }
  requireScalar(a, b);
  const double x = Coercion::toDouble(a, m_locale);
  const double y = Coercion::toDouble(b, m_locale);
  if ((x < 0.0 && std::trunc(y) != y) || (x == 0.0 && y < 0.0)) {
    throw ScriptError::standard(errc::InvalidCall);
  }
  return checkedDouble(std::pow(x, y));
}

Value Operators::negate(const Value& a) const {
  switch (a.type()) {
  case Value::Type::Null:
    return a;
  case Value::Type::Empty:
    return Value::integer(0);
  case Value::Type::Boolean:
  case Value::Type::Byte:
  case Value::Type::Integer:
    return fitIntegral(-a.integral(), false, true);
  case Value::Type::Long:
    return fitIntegral(-a.integral(), false, false);
  case Value::Type::Single:
    return Value::single(static_cast<float>(-a.number()));
  case Value::Type::Double:
    return Value::real(-a.number());
  case Value::Type::Currency:
    if (a.currencyScaled() == std::numeric_limits<std::int64_t>::min()) {
      throw ScriptError::standard(errc::Overflow);
    }
    return Value::currency(-a.currencyScaled());
  case Value::Type::Date:
    if (!DateTime::isValid(-a.number())) {
      throw ScriptError::standard(errc::Overflow);
    }
    return Value::date(-a.number());
  case Value::Type::String:
    return Value::real(-Coercion::toDouble(a, m_locale));
  default:
    throw ScriptError::standard(errc::TypeMismatch);
  }
}

Value Operators::concat(const Value& a, const Value& b) const {
  if (a.isNull() && b.isNull()) {
    return Value::null();
  }
  const QString left = a.isNull() ? QString() : Coercion::toString(a, m_locale);
  const QString right = b.isNull() ? QString() : Coercion::toString(b, m_locale);
  return Value::string(left + right);
}

std::optional<int> Operators::order(const Value& a, const Value& b) const {
  if (a.isNull() || b.isNull()) {
    return std::nullopt;
  }
  requireScalar(a, b);
  const auto sign = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
  if (a.isString() || b.isString()) {
    if ((a.isString() || a.isEmpty()) && (b.isString() || b.isEmpty())) {
      const int c = QString::compare(a.string(), b.string(), Qt::CaseSensitive);
      return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    // A number always sorts before a string.
    return a.isString() ? 1 : -1;
  }
  if (isIntegral(a) && isIntegral(b)) {
    return sign(a.integral(), b.integral());
  }
  if (a.type() == Value::Type::Currency && b.type() == Value::Type::Currency) {
    return sign(a.currencyScaled(), b.currencyScaled());
  }
  return sign(Coercion::toDouble(a, m_locale), Coercion::toDouble(b, m_locale));
}

Value Operators::compare(Comparison op, const Value& a, const Value& b) const {
  const auto o = order(a, b);
  if (!o) {
    return Value::null();
  }
  switch (op) {
  case Comparison::Equal:
    return Value::boolean(*o == 0);
  case Comparison::NotEqual:
    return Value::boolean(*o != 0);
  case Comparison::Less:
    return Value::boolean(*o < 0);
  case Comparison::Greater:
    return Value::boolean(*o > 0);
  case Comparison::LessEqual:
    return Value::boolean(*o <= 0);
  case Comparison::GreaterEqual:
    return Value::boolean(*o >= 0);
  }
  return Value::null();
}

std::int64_t Operators::logicalOperand(const Value& v, bool& isBoolean, bool& wide) const {
  switch (v.type()) {
  case Value::Type::Boolean:
    isBoolean = true;
    return v.integral();
  case Value::Type::Empty:
  case Value::Type::Byte:
  case Value::Type::Integer:
    return v.integral();
  case Value::Type::String: {
    const QString text = v.string().trimmed();
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
        text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
      isBoolean = true;
      return Coercion::toBoolean(v, m_locale) ? -1 : 0;
    }
    wide = true;
    return Coercion::toLong(v, m_locale);
  }
  case Value::Type::Array:
  case Value::Type::Nothing:
    throw ScriptError::standard(errc::TypeMismatch);
  default:
    wide = true;
    return Coercion::toLong(v, m_locale);
  }
}

template <typename Fn> Value Operators::bitwise(const Value& a, const Value& b, Fn fn) const {
  bool boolA = false;
  bool boolB = false;
  bool wide = false;
  const std::int64_t x = logicalOperand(a, boolA, wide);
  const std::int64_t y = logicalOperand(b, boolB, wide);
  const auto r =
      static_cast<std::int32_t>(fn(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y)));
  if (boolA && boolB) {
    return Value::boolean(r != 0);
  }
  if (wide) {
    return Value::longValue(r);
  }
  return Value::integer(static_cast<std::int16_t>(r));
}

Value Operators::logicalNot(const Value& a) const {
  if (a.isNull()) {
    return a;
  }
  return bitwise(a, Value::boolean(true), [](std::uint32_t x, std::uint32_t) { return ~x; });
}

Value Operators::logicalAnd(const Value& a, const Value& b) const {
  if (a.isNull() && b.isNull()) {
    return a;
  }
  if (a.isNull() || b.isNull()) {
    const Value& other = a.isNull() ? b : a;
    bool isBoolean = false;
    bool wide = false;
    if (logicalOperand(other, isBoolean, wide) == 0) {
      return isBoolean ? Value::boolean(false) : Value::integer(0);
    }
    return Value::null();
  }
  return bitwise(a, b, [](std::uint32_t x, std::uint32_t y) { return x & y; });
}

Value Operators::logicalOr(const Value& a, const Value& b) const {
  if (a.isNull() || b.isNull()) {
    return nullOr(a.isNull() ? b : a, true);
  }
  return bitwise(a, b, [](std::uint32_t x, std::uint32_t y) { return x | y; });
}

Value Operators::logicalXor(const Value& a, const Value& b) const {
  if (a.isNull() || b.isNull()) {
    return Value::null();
  }
  return bitwise(a, b, [](std::uint32_t x, std::uint32_t y) { return x ^ y; });
}

Value Operators::logicalEqv(const Value& a, const Value& b) const {
  if (a.isNull() || b.isNull()) {
    return Value::null();
  }
  return bitwise(a, b, [](std::uint32_t x, std::uint32_t y) { return ~(x ^ y); });
}

Value Operators::logicalImp(const Value& a, const Value& b) const {
  if (a.isNull() && b.isNull()) {
    return a;
  }
  if (a.isNull()) {
    return nullOr(b, true);
  }
  if (b.isNull()) {
    if (a.type() == Value::Type::Boolean && !a.boolean()) {
      return Value::boolean(true);
    }
    return Value::null();
  }
  return bitwise(a, b, [](std::uint32_t x, std::uint32_t y) { return ~x | y; });
}

Value Operators::is(const Value& a, const Value& b) const {
  if (a.type() != Value::Type::Nothing || b.type() != Value::Type::Nothing) {
    throw ScriptError::standard(errc::ObjectRequired);
  }
  return Value::boolean(true);
}

} // namespace script
