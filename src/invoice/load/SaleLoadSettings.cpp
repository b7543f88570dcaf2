/*
 * Reads the shop settings a sale load needs from the principal store in one pass, and hands the
 * currency-decimals text to the shared money helper so that every reader turns that setting into
 * the same number.
 */
#include "invoice/load/SaleLoadSettings.h"

#include "services/RunSettings.h"
#include "services/money/Amounts.h"
#include "services/store/ConfigStore.h"
#include "services/store/SettingsCatalogue.h"

#include <algorithm>
#include <optional>

namespace invoice {

int CurrencyDecimalsFromSetting(const QString& setting) {
  return services::CurrencyDecimalsFromSetting(setting);
}

SaleLoadSettings SaleLoadSettings::read(const services::StoreConnection& principal) {
  namespace settings = services::settings;
  SaleLoadSettings read;
  read.taxBreakdown = services::ReadSetting(principal, settings::TaxBreakdownA4A5);
  read.pricesIncludeTax = services::ReadSetting(principal, settings::PricesIncludeTax);
  read.currencyDecimals =
      CurrencyDecimalsFromSetting(services::ReadSetting(principal, settings::CurrencyDecimals));
  read.quantityDecimals = services::DecimalsSetting(principal);
  // Company lines are numbered from 1 in the settings, so slot 0 reads the setting with suffix
  // "1". The array's size fixes how many lines are read.
  for (std::size_t line = 0; line < read.companyLines.size(); ++line) {
    read.companyLines[line] = services::ReadSetting(
        principal, settings::CompanyLine.withSuffix(QString::number(line + 1)));
  }
  read.commercialName = services::ReadSetting(principal, settings::CommercialName);
  // Only an exact "S" turns price detail on. Any other text, the empty one included, leaves it
  // off.
  read.priceDetail =
      services::ReadSetting(principal, settings::PriceDetailRows) == QStringLiteral("S");
  return read;
}

} // namespace invoice
