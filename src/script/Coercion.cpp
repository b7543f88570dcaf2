#include "script/Coercion.h"

#include "script/DateTime.h"
#include "script/ScriptError.h"

#include <cmath>
#include <limits>

namespace script {

namespace {

std::optional<double> parseRadix(const QString& digits, int radix) {
  if (digits.isEmpty() || digits.size() > 11) {
    return std::nullopt;
  }
  bool ok = false;
  const qulonglong raw = digits.toULongLong(&ok, radix);
  if (!ok || raw > 0xFFFFFFFFull) {
    return std::nullopt;
  }
  if (raw <= 0xFFFF) {
    return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(raw)));
  }
  return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(raw)));
}

bool looksNumeric(const QString& text) {
  bool digit = false;
  for (const QChar c : text) {
    if (c.isDigit()) {
      digit = true;
    } else if (c.isLetter() && c != QLatin1Char('e') && c != QLatin1Char('E')) {
      return false;
    }
  }
  return digit;
}

void requireNotNull(const Value& value) {
  if (value.isNull()) {
    throw ScriptError::standard(errc::InvalidUseOfNull);
  }
}

} // namespace

std::optional<double> Coercion::parseNumber(const QString& text, const QLocale& locale) {
  const QString trimmed = text.trimmed();
  if (trimmed.size() > 2 && trimmed[0] == QLatin1Char('&')) {
    const QChar kind = trimmed[1].toUpper();
    if (kind == QLatin1Char('H')) {
      return parseRadix(trimmed.mid(2), 16);
    }
    if (kind == QLatin1Char('O')) {
      return parseRadix(trimmed.mid(2), 8);
    }
    return std::nullopt;
  }
  if (!looksNumeric(trimmed)) {
    return std::nullopt;
  }
  bool ok = false;
  double value = locale.toDouble(trimmed, &ok);
  if (!ok) {
    value = QLocale::c().toDouble(trimmed, &ok);
  }
  if (!ok || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

double Coercion::toDouble(const Value& value, const QLocale& locale) {
  switch (value.type()) {
  case Value::Type::Empty:
    return 0.0;
  case Value::Type::Null:
    throw ScriptError::standard(errc::InvalidUseOfNull);
  case Value::Type::Boolean:
  case Value::Type::Byte:
  case Value::Type::Integer:
  case Value::Type::Long:
    return static_cast<double>(value.integral());
  case Value::Type::Single:
  case Value::Type::Double:
  case Value::Type::Date:
    return value.number();
  case Value::Type::Currency:
    return value.currencyAmount();
  case Value::Type::String: {
    const auto parsed = parseNumber(value.string(), locale);
    if (!parsed) {
      throw ScriptError::standard(errc::TypeMismatch);
    }
    return *parsed;
  }
  case Value::Type::Array:
  case Value::Type::Nothing:
    break;
  }
  throw ScriptError::standard(errc::TypeMismatch);
}

double Coercion::roundHalfEven(double value) {
  // nearbyint follows the default rounding mode, round-half-to-even.
  return std::nearbyint(value);
}

std::int32_t Coercion::toLong(const Value& value, const QLocale& locale) {
  requireNotNull(value);
  if (value.type() == Value::Type::Long || value.type() == Value::Type::Integer ||
      value.type() == Value::Type::Byte || value.type() == Value::Type::Boolean) {
    return static_cast<std::int32_t>(value.integral());
  }
  const double rounded = roundHalfEven(toDouble(value, locale));
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) {
    throw ScriptError::standard(errc::Overflow);
  }
  return static_cast<std::int32_t>(rounded);
}

std::int16_t Coercion::toInteger(const Value& value, const QLocale& locale) {
  requireNotNull(value);
  const double rounded = roundHalfEven(toDouble(value, locale));
  if (!(rounded >= -32768.0 && rounded <= 32767.0)) {
    throw ScriptError::standard(errc::Overflow);
  }
  return static_cast<std::int16_t>(rounded);
}

std::uint8_t Coercion::toByte(const Value& value, const QLocale& locale) {
  requireNotNull(value);
  const double rounded = roundHalfEven(toDouble(value, locale));
  if (!(rounded >= 0.0 && rounded <= 255.0)) {
    throw ScriptError::standard(errc::Overflow);
  }
  return static_cast<std::uint8_t>(rounded);
}

std::int64_t Coercion::doubleToCurrency(double value) {
  const double scaled = roundHalfEven(value * static_cast<double>(Value::CurrencyScale));
  if (!(scaled >= -9.2233720368547758e18 && scaled < 9.2233720368547758e18)) {
    throw ScriptError::standard(errc::Overflow);
  }
  return static_cast<std::int64_t>(scaled);
}

std::int64_t Coercion::toCurrency(const Value& value, const QLocale& locale) {
  requireNotNull(value);
  if (value.type() == Value::Type::Currency) {
    return value.currencyScaled();
  }
  if (value.type() == Value::Type::Long || value.type() == Value::Type::Integer ||
      value.type() == Value::Type::Byte || value.type() == Value::Type::Boolean) {
    return value.integral() * Value::CurrencyScale;
  }
  return doubleToCurrency(toDouble(value, locale));
}

bool Coercion::toBoolean(const Value& value, const QLocale& locale) {
  switch (value.type()) {
  case Value::Type::Empty:
    return false;
  case Value::Type::Null:
    throw ScriptError::standard(errc::InvalidUseOfNull);
  case Value::Type::Boolean:
    return value.boolean();
  case Value::Type::String: {
    const QString text = value.string().trimmed();
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
      return true;
    }
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
      return false;
    }
    return toDouble(value, locale) != 0.0;
  }
  default:
    return toDouble(value, locale) != 0.0;
  }
}

bool Coercion::localeIsMonthFirst(const QLocale& locale) {
  const QString format = locale.dateFormat(QLocale::ShortFormat);
  const qsizetype month = format.indexOf(QLatin1Char('M'));
  const qsizetype day = format.indexOf(QLatin1Char('d'));
  return month >= 0 && day >= 0 && month < day;
}

double Coercion::toDate(const Value& value, const QLocale& locale, int currentYear) {
  requireNotNull(value);
  double result = 0.0;
  if (value.type() == Value::Type::Date) {
    return value.number();
  }
  if (value.isString()) {
    const auto parsed = DateTime::parse(value.string(), localeIsMonthFirst(locale), currentYear);
    if (parsed) {
      return *parsed;
    }
    const auto number = parseNumber(value.string(), locale);
    if (!number) {
      throw ScriptError::standard(errc::TypeMismatch);
    }
    result = *number;
  } else {
    result = toDouble(value, locale);
  }
  if (!DateTime::isValid(result)) {
    throw ScriptError::standard(errc::Overflow);
  }
  return result;
}

QString Coercion::toString(const Value& value, const QLocale& locale) {
  requireNotNull(value);
  if (value.isArray() || value.type() == Value::Type::Nothing) {
    throw ScriptError::standard(errc::TypeMismatch);
  }
  return value.toText(locale);
}

} // namespace script
