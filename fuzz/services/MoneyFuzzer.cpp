// libFuzzer entry: store values as the tool reads them. The first byte picks the regional
// settings, the next sixteen bytes are two raw amounts for the arithmetic, the rest is a text read
// as currency, number and date. Nothing may overflow silently or crash.

#include "services/money/Amounts.h"
#include "services/money/Conversions.h"
#include "services/money/Money.h"

#include <QByteArray>
#include <QLocale>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

const services::RegionalSettings& pickRegional(std::uint8_t selector) {
  static const services::RegionalSettings settings[] = {
      services::RegionalSettings(QLocale::c()),
      services::RegionalSettings(QLocale(QLocale::Spanish, QLocale::Spain)),
      services::RegionalSettings(QLocale(QLocale::Portuguese, QLocale::Portugal)),
      services::RegionalSettings(QLocale(QLocale::English, QLocale::UnitedStates)),
  };
  return settings[selector % 4];
}

void exerciseArithmetic(services::Money a, services::Money b,
                        const services::RegionalSettings& regional) {
  for (const auto& result : {a.plus(b), a.minus(b), a.times(b), a.dividedBy(b), a.negated()}) {
    if (result) {
      for (int decimals = 0; decimals <= 4; ++decimals) {
        services::FormatAmount(services::RoundAmount(*result, decimals), decimals, false, regional);
      }
    }
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 17 || size > 4096) {
    return 0;
  }
  const services::RegionalSettings& regional = pickRegional(data[0]);
  qint64 units[2];
  std::memcpy(units, data + 1, sizeof units);
  exerciseArithmetic(services::Money::fromUnits(units[0]), services::Money::fromUnits(units[1]),
                     regional);

  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 17),
                                         static_cast<qsizetype>(size - 17));
  const services::Money amount = services::NzCurrency(text, regional);
  exerciseArithmetic(amount, services::Money::fromUnits(units[0]), regional);
  for (const auto type :
       {services::ColumnType::Currency, services::ColumnType::Double, services::ColumnType::Integer,
        services::ColumnType::Date, services::ColumnType::Boolean, services::ColumnType::Decimal}) {
    services::ConvertValue(text, type, 0, regional);
  }
  services::PointDecimal(text, regional);
  return 0;
}
