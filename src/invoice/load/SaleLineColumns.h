#pragma once

#include "invoice/load/SaleLine.h"
#include "invoice/page/LinesTable.h"

#include "services/money/Money.h"
#include "services/money/RegionalSettings.h"

#include <QString>

#include <functional>
#include <vector>

namespace invoice {

class SaleDescriptions;

// How the lines of a sale become the columns of the lines table.
struct SaleLineFormat {
  int quantityDecimals = 0;
  int currencyDecimals = 2;
  bool portugueseMode = false; // units without sign: refund lines carry negative units
  bool groupedAmounts = false; // amounts with thousands grouping
  QString descriptionMode;     // "Descripcion", "Nombre", "Codigo" or empty
  bool priceDetail = false;    // a "units x unit price" row under every line with units
  QString pricesIncludeTax;    // the setting's text, "S" when amounts are stored without VAT
  bool taxBreakdown = false;
  services::RegionalSettings regional;
};

// The unit price of a line from the tariff: used when prices include VAT and the page shows no
// breakdown.
using TariffPriceOf = std::function<services::Money(const QString& article)>;
// The decimals of a shown unit price, from the line's subtotal, units and rate.
using UnitPriceDecimals = std::function<int(const SaleLine& line)>;

// Fills `table` (emptied first) with one row per line and the price-detail rows, and records
// each line's row.
void FillLineColumns(LinesTable& table, std::vector<SaleLine>& lines, const SaleLineFormat& format,
                     SaleDescriptions& descriptions, const TariffPriceOf& tariffPrice,
                     const UnitPriceDecimals& unitPriceDecimals);

// An amount of the amount column: four decimals, grouped or not.
QString LineAmountText(services::Money amount, int decimals, bool grouped,
                       const services::RegionalSettings& regional);
// A rate as the store holds it, without trailing zeros: 21, 10,5.
QString PlainNumberText(services::Money value, const services::RegionalSettings& regional);

} // namespace invoice
