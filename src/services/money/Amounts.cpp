#include "services/money/Amounts.h"

#include "services/RunSettings.h"
#include "services/money/Conversions.h"
#include "services/store/ConfigStore.h"
#include "services/store/SettingsCatalogue.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace services {

namespace {

quint64 powerOfTen(int exponent) {
  quint64 result = 1;
  for (int i = 0; i < exponent; ++i) {
    result *= 10;
  }
  return result;
}

// |units| without overflow: the most negative amount has no positive twin in qint64.
quint64 unsignedMagnitude(qint64 units) {
  return units < 0 ? 0 - static_cast<quint64>(units) : static_cast<quint64>(units);
}

} // namespace

QString FormatAmount(Money value, int decimals, bool blankIfZero,
                     const RegionalSettings& regional) {
  if (value.isZero() && blankIfZero) {
    return {};
  }
  const int shown = std::clamp(decimals, 0, 4);
  const Money rounded = RoundAmount(value, shown);
  const qint64 units = rounded.units();
  const quint64 magnitude = unsignedMagnitude(units);
  QString plain = QString::number(magnitude / Money::Scale);
  if (shown > 0) {
    const quint64 fraction = (magnitude % Money::Scale) / powerOfTen(4 - shown);
    plain += QLatin1Char('.') + QString::number(fraction).rightJustified(shown, QLatin1Char('0'));
  }
  if (units < 0) {
    plain.prepend(QLatin1Char('-'));
  }
  return regional.localiseDecimalText(plain);
}

Money RoundAmount(Money value, int decimals) {
  if (decimals >= 4) {
    return value;
  }
  const quint64 step = powerOfTen(4 - std::max(decimals, 0));
  const quint64 magnitude = unsignedMagnitude(value.units());
  const quint64 remainder = magnitude % step;
  quint64 roundedMagnitude = magnitude - remainder;
  // Rounding away from zero past the largest amount stays at the last step that fits.
  constexpr quint64 Largest = static_cast<quint64>(std::numeric_limits<qint64>::max());
  if (remainder * 2 >= step && roundedMagnitude + step <= Largest) {
    roundedMagnitude += step;
  }
  if (value.units() < 0) {
    return Money::fromUnits(static_cast<qint64>(0 - roundedMagnitude));
  }
  return Money::fromUnits(static_cast<qint64>(roundedMagnitude));
}

int CurrencyDecimalsFromSetting(const QString& setting) {
  constexpr int UsualCurrencyDecimals = 2;
  constexpr int MostCurrencyDecimals = 4;
  const std::optional<qint64> decimals = wholeNumber(setting.trimmed());
  return decimals ? static_cast<int>(std::clamp<qint64>(*decimals, 0, MostCurrencyDecimals))
                  : UsualCurrencyDecimals;
}

QString CurrencyMask(const StoreConnection& principal) {
  QString value = GetConfigValue(principal, settings::CurrencyDecimals);
  if (value.isEmpty()) {
    SetConfigValue(principal, settings::CurrencyDecimals, settings::CurrencyDecimals.whenEmpty);
    value = GetConfigValue(principal, settings::CurrencyDecimals);
  }
  const int decimals = CurrencyDecimalsFromSetting(value);
  QString mask = QStringLiteral("##,##0");
  for (int i = 1; i <= decimals; ++i) {
    mask += i == 1 ? QStringLiteral(".0") : QStringLiteral("0");
  }
  return mask;
}

int DecimalsSetting(const StoreConnection& principal) {
  const QString value = GetConfigValue(principal, settings::QuantityDecimals);
  static const QStringList accepted = {QStringLiteral("0"), QStringLiteral("1"),
                                       QStringLiteral("2"), QStringLiteral("3")};
  return accepted.contains(value) ? value.toInt() : 0;
}

} // namespace services
