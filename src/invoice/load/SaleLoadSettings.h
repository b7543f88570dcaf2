#pragma once

#include "services/store/StoreConnection.h"

#include <QString>

#include <array>

namespace invoice {

// The shop settings the sale load reads, once per load.
struct SaleLoadSettings {
  QString taxBreakdown;     // "S", "N" or empty (ask)
  QString pricesIncludeTax; // "S": stored amounts are without VAT
  int currencyDecimals = 2;
  int quantityDecimals = 0;
  std::array<QString, 4> companyLines;
  QString commercialName;
  bool priceDetail = false;

  static SaleLoadSettings read(const services::StoreConnection& principal);
};

} // namespace invoice
