#include "script/Value.h"

#include "script/ArrayData.h"
#include "script/DateTime.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace script {

namespace {

// VBScript prints up to 15 significant digits (7 for Single), switching to
// exponent form like 1E+15 or 1.5E-05 where %G does.
QString formatFloating(double value, int digits, const QLocale& locale) {
  if (value == 0.0) {
    return QStringLiteral("0");
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*G", digits, value);
  QString text = QString::fromLatin1(buffer);
  text.replace(QLatin1Char('.'), locale.decimalPoint());
  return text;
}

QString formatCurrency(std::int64_t scaled, const QLocale& locale) {
  const bool negative = scaled < 0;
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
  const auto scale = static_cast<std::uint64_t>(Value::CurrencyScale);
  QString text = QString::number(magnitude / scale);
  std::uint64_t fraction = magnitude % scale;
  if (fraction != 0) {
    QString digits =
        QStringLiteral("%1").arg(fraction, Value::CurrencyDigits, 10, QLatin1Char('0'));
    while (digits.endsWith(QLatin1Char('0'))) {
      digits.chop(1);
    }
    text += locale.decimalPoint() + digits;
  }
  return negative ? QLatin1Char('-') + text : text;
}

} // namespace

Value Value::null() {
  Value v;
  v.m_type = Type::Null;
  return v;
}

Value Value::nothing() {
  Value v;
  v.m_type = Type::Nothing;
  return v;
}

Value Value::boolean(bool value) {
  Value v;
  v.m_type = Type::Boolean;
  v.m_bool = value;
  v.m_int = value ? -1 : 0;
  return v;
}

Value Value::byte(std::uint8_t value) {
  Value v;
  v.m_type = Type::Byte;
  v.m_int = value;
  return v;
}

Value Value::integer(std::int16_t value) {
  Value v;
  v.m_type = Type::Integer;
  v.m_int = value;
  return v;
}

Value Value::longValue(std::int32_t value) {
  Value v;
  v.m_type = Type::Long;
  v.m_int = value;
  return v;
}

Value Value::single(float value) {
  Value v;
  v.m_type = Type::Single;
  v.m_double = static_cast<double>(value);
  return v;
}

Value Value::real(double value) {
  Value v;
  v.m_type = Type::Double;
  v.m_double = value;
  return v;
}

Value Value::currency(std::int64_t scaled) {
  Value v;
  v.m_type = Type::Currency;
  v.m_int = scaled;
  return v;
}

Value Value::date(double oleDate) {
  Value v;
  v.m_type = Type::Date;
  v.m_double = oleDate;
  return v;
}

Value Value::string(QString value) {
  Value v;
  v.m_type = Type::String;
  v.m_string = std::move(value);
  return v;
}

Value Value::array(std::shared_ptr<ArrayData> data) {
  Value v;
  v.m_type = Type::Array;
  v.m_array = std::move(data);
  return v;
}

bool Value::isNumber() const {
  switch (m_type) {
  case Type::Byte:
  case Type::Integer:
  case Type::Long:
  case Type::Single:
  case Type::Double:
  case Type::Currency:
    return true;
  default:
    return false;
  }
}

ArrayData& Value::mutableArray() {
  if (m_array.use_count() > 1) {
    auto copy = std::make_shared<ArrayData>(*m_array);
    copy->setFixed(m_array->isFixed());
    m_array = std::move(copy);
  }
  return *m_array;
}

std::shared_ptr<ArrayData> Value::releaseArray() {
  m_type = Type::Empty;
  return std::move(m_array);
}

QString Value::toText(const QLocale& locale) const {
  switch (m_type) {
  case Type::Boolean:
    return m_bool ? QStringLiteral("True") : QStringLiteral("False");
  case Type::Byte:
  case Type::Integer:
  case Type::Long:
    return QString::number(m_int);
  case Type::Single:
    return formatFloating(m_double, 7, locale);
  case Type::Double:
    return formatFloating(m_double, 15, locale);
  case Type::Currency:
    return formatCurrency(m_int, locale);
  case Type::Date:
    return DateTime::format(m_double, locale);
  case Type::String:
    return m_string;
  default:
    return QString();
  }
}

QString Value::typeName() const {
  switch (m_type) {
  case Type::Empty:
    return QStringLiteral("Empty");
  case Type::Null:
    return QStringLiteral("Null");
  case Type::Boolean:
    return QStringLiteral("Boolean");
  case Type::Byte:
    return QStringLiteral("Byte");
  case Type::Integer:
    return QStringLiteral("Integer");
  case Type::Long:
    return QStringLiteral("Long");
  case Type::Single:
    return QStringLiteral("Single");
  case Type::Double:
    return QStringLiteral("Double");
  case Type::Currency:
    return QStringLiteral("Currency");
  case Type::Date:
    return QStringLiteral("Date");
  case Type::String:
    return QStringLiteral("String");
  case Type::Array:
    return QStringLiteral("Variant()");
  case Type::Nothing:
    return QStringLiteral("Nothing");
  }
  return QString();
}

int Value::varType() const {
  switch (m_type) {
  case Type::Empty:
    return 0;
  case Type::Null:
    return 1;
  case Type::Integer:
    return 2;
  case Type::Long:
    return 3;
  case Type::Single:
    return 4;
  case Type::Double:
    return 5;
  case Type::Currency:
    return 6;
  case Type::Date:
    return 7;
  case Type::String:
    return 8;
  case Type::Nothing:
    return 9;
  case Type::Boolean:
    return 11;
  case Type::Byte:
    return 17;
  case Type::Array:
    return 8192 + 12;
  }
  return 0;
}

} // namespace script
