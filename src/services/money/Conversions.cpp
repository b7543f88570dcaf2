#include "services/money/Conversions.h"

#include <cmath>
#include <limits>

namespace services {

namespace {

bool isNumericType(const QVariant& value) {
  switch (value.typeId()) {
  case QMetaType::Int:
  case QMetaType::UInt:
  case QMetaType::LongLong:
  case QMetaType::ULongLong:
  case QMetaType::Double:
  case QMetaType::Float:
  case QMetaType::Short:
  case QMetaType::UShort:
  case QMetaType::Long:
  case QMetaType::ULong:
  case QMetaType::Char:
  case QMetaType::SChar:
  case QMetaType::UChar:
  case QMetaType::Bool:
    return true;
  default:
    return false;
  }
}

bool isTextType(const QVariant& value) {
  return value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray;
}

// Keeps digits, the first minus sign and the first decimal separator; drops everything else. The
// sign is kept wherever it stood, so a trailing minus ("5-") still makes the amount negative.
QString cleanCurrencyText(const QString& text, const RegionalSettings& regional) {
  QString digits;
  bool negative = false;
  bool decimalSeen = false;
  const QString decimal = regional.decimalSeparator();
  const QString minus = regional.minusSign();
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
      digits += c;
    } else if (c == QLatin1Char('-') || text.mid(i, minus.size()) == minus) {
      negative = true;
    } else if (!decimalSeen && text.mid(i, decimal.size()) == decimal) {
      decimalSeen = true;
      digits += decimal;
    }
  }
  return negative ? QStringLiteral("-") + digits : digits;
}

std::optional<double> toDouble(const QVariant& value, const RegionalSettings& regional) {
  if (value.isNull() || !value.isValid()) {
    return std::nullopt;
  }
  if (isNumericType(value)) {
    return value.typeId() == QMetaType::Bool ? (value.toBool() ? -1.0 : 0.0) : value.toDouble();
  }
  if (isTextType(value)) {
    return ParseLocalNumber(value.toString(), regional);
  }
  return std::nullopt;
}

std::optional<double> wholeInRange(std::optional<double> number, double low, double high) {
  if (!number) {
    return std::nullopt;
  }
  const double rounded = std::nearbyint(*number); // half to even, as the store's conversions do
  if (rounded < low || rounded > high) {
    return std::nullopt;
  }
  return rounded;
}

} // namespace

std::optional<double> ParseLocalNumber(const QString& text, const RegionalSettings& regional) {
  QString plain = text.trimmed();
  if (plain.isEmpty()) {
    return std::nullopt;
  }
  plain.remove(regional.groupSeparator());
  plain.replace(regional.minusSign(), QStringLiteral("-"));
  plain.replace(regional.decimalSeparator(), QStringLiteral("."));
  bool ok = false;
  const double number = plain.toDouble(&ok);
  if (!ok || !std::isfinite(number)) {
    return std::nullopt;
  }
  return number;
}

QString NzText(const QVariant& value, const QString& fallback) {
  if (value.isNull() || !value.isValid()) {
    return fallback;
  }
  return value.toString();
}

Money NzCurrency(const QVariant& value, const RegionalSettings& regional) {
  const auto number = toDouble(value, regional);
  if (!number) {
    return {};
  }
  return Money::fromDouble(*number).value_or(Money());
}

bool IsBeyondCurrencyRange(const QVariant& value, const RegionalSettings& regional) {
  if (isTextType(value)) {
    bool ok = false;
    const double spelled = value.toString().trimmed().toDouble(&ok);
    if (ok && !std::isfinite(spelled)) {
      return true; // "inf", "nan": a number no amount holds, not a text
    }
  }
  const auto number = toDouble(value, regional);
  return number && !Money::fromDouble(*number);
}

QVariant NullToZero(const QVariant& value) {
  if (value.isNull() || !value.isValid()) {
    return 0;
  }
  return value;
}

QVariant MaxValue(const QVariant& a, const QVariant& b) {
  bool bothNumbers = isNumericType(a) && isNumericType(b);
  const bool bLess = bothNumbers ? b.toDouble() < a.toDouble() : b.toString() < a.toString();
  return bLess ? a : b;
}

QVariant ConvertValue(const QVariant& value, ColumnType type, const QVariant& fallback,
                      const RegionalSettings& regional) {
  QVariant source = value;
  if (type == ColumnType::Currency && isTextType(value)) {
    source = cleanCurrencyText(value.toString(), regional);
  }
  const auto number = toDouble(source, regional);
  switch (type) {
  case ColumnType::Integer:
  case ColumnType::LongVarChar:
  case ColumnType::LongRawBytes: {
    const auto whole = wholeInRange(number, std::numeric_limits<qint32>::min(),
                                    std::numeric_limits<qint32>::max());
    return whole ? QVariant(static_cast<qint32>(*whole)) : fallback;
  }
  case ColumnType::Currency: {
    const auto money = number ? Money::fromDouble(*number) : std::nullopt;
    return money ? QVariant::fromValue(*money) : fallback;
  }
  case ColumnType::Single:
    if (number && std::fabs(*number) <= std::numeric_limits<float>::max()) {
      return QVariant(static_cast<float>(*number));
    }
    return fallback;
  case ColumnType::Double:
  case ColumnType::Decimal:
    return number ? QVariant(*number) : fallback;
  case ColumnType::SmallInt: {
    const auto byte = wholeInRange(number, 0, 255);
    return byte ? QVariant(static_cast<int>(*byte)) : fallback;
  }
  case ColumnType::Boolean: {
    if (isTextType(source)) {
      const QString text = source.toString().trimmed().toLower();
      if (text == QStringLiteral("true")) {
        return true;
      }
      if (text == QStringLiteral("false")) {
        return false;
      }
    }
    return number ? QVariant(*number != 0.0) : fallback;
  }
  default:
    return fallback;
  }
}

QVariant ConvertValue(const QVariant& value, int type, const QVariant& fallback,
                      const RegionalSettings& regional) {
  return ConvertValue(value, static_cast<ColumnType>(type), fallback, regional);
}

QString PointDecimal(const QString& text, const RegionalSettings& regional) {
  if (!ParseLocalNumber(text, regional)) {
    return {};
  }
  QString result = text;
  result.replace(QLatin1Char(','), QLatin1Char('.'));
  return result;
}

} // namespace services
