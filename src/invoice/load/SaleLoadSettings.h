#pragma once

#include "invoice/page/PageElements.h"
#include "services/store/StoreConnection.h"

#include <QString>

#include <array>

namespace invoice {

// The currency decimals the shop's setting asks for: a whole number from 0 to 4, the most the
// store's amounts hold; a setting that is empty or no whole number gives the usual 2.
int CurrencyDecimalsFromSetting(const QString& setting);

// The shop settings the sale load reads, once per load.
struct SaleLoadSettings {
  QString taxBreakdown;     // "S", "N" or empty (ask)
  QString pricesIncludeTax; // "S": stored amounts are without VAT
  int currencyDecimals = 2;
  int quantityDecimals = 0;
  std::array<QString, elements::SellerLines.count> companyLines;
  QString commercialName;
  bool priceDetail = false;

  static SaleLoadSettings read(const services::StoreConnection& principal);
};

} // namespace invoice
