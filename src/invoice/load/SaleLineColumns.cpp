/*
 * Turns the stored sale lines into rows of the lines table: units, shown code, description, a
 * four-decimal amount and the rate, plus an optional price-detail row under a line. Each line's
 * row is written back into `SaleLine::row`, so later passes can find the line's amount cell again.
 * The tariff price and the unit-price decimals come from caller-supplied functions.
 */
#include "invoice/load/SaleLineColumns.h"

#include "invoice/load/SaleDescriptions.h"
#include "invoice/page/LinesGrid.h"

#include "services/money/Amounts.h"

namespace invoice {

namespace {

using services::Money;

constexpr int AmountDecimals = 4;

// Products sold without a code of their own carry "XXXXX" and a number.
QString ShownProductCode(const QString& code) {
  // Only the first five characters are compared: "XXXXX12" shows a blank code, while "XXX1" shows
  // as it is.
  return code.left(5) == QStringLiteral("XXXXX") ? QString() : code;
}

Money Magnitude(Money value) {
  // If negation fails, the value is returned unchanged.
  return value.units() < 0 ? value.negated().value_or(value) : value;
}

QString UnitsText(Money units, const SaleLineFormat& format) {
  const Money shown = format.portugueseMode ? Magnitude(units) : units;
  return services::FormatAmount(shown, format.quantityDecimals, false, format.regional);
}

QString DescriptionOf(const SaleLine& line, const SaleLineFormat& format,
                      SaleDescriptions& descriptions) {
  // "Codigo" shows the code (blank for "XXXXX" codes). "Descripcion" shows the article's long
  // description, falling back to the line's product text when that is empty. Any other mode shows
  // the product text.
  if (format.descriptionMode == QStringLiteral("Codigo")) {
    return ShownProductCode(line.productCode);
  }
  if (format.descriptionMode == QStringLiteral("Descripcion")) {
    const QString description = descriptions.describe(line.productCode);
    return description.isEmpty() ? line.product : description;
  }
  return line.product;
}

QString PriceDetailText(const SaleLine& line, const SaleLineFormat& format,
                        const TariffPriceOf& tariffPrice,
                        const UnitPriceDecimals& unitPriceDecimals) {
  const bool includesTax = format.pricesIncludeTax == QStringLiteral("S");
  // The tariff price is used only when the setting is "S" and there is no breakdown. Otherwise the
  // price is subtotal ÷ units, so 7.50 over 3 units gives 2.50, and a failed division shows zero.
  const Money unitPrice = includesTax && !format.taxBreakdown
                              ? tariffPrice(line.productCode)
                              : line.subtotal.dividedBy(line.units).value_or(Money());
  return UnitsText(line.units, format) + QStringLiteral(" x ") +
         services::FormatAmount(unitPrice, unitPriceDecimals(line), false, format.regional);
}

} // namespace

QString LineAmountText(Money amount, int decimals, bool grouped,
                       const services::RegionalSettings& regional) {
  QString text = services::FormatAmount(amount, decimals, false, regional);
  // The group separator is stripped after formatting, so the caller's choice holds whatever
  // `FormatAmount` produced.
  if (!grouped) {
    text.remove(regional.groupSeparator());
  }
  return text;
}

QString PlainNumberText(Money value, const services::RegionalSettings& regional) {
  QString text = LineAmountText(value, AmountDecimals, false, regional);
  const QString decimal = regional.decimalSeparator();
  // Trailing zeros are cut only when a decimal separator is present, so "100" stays "100",
  // "21,0000" becomes "21" and "10,5000" becomes "10,5".
  if (text.contains(decimal)) {
    while (text.endsWith(QLatin1Char('0'))) {
      text.chop(1);
    }
    if (text.endsWith(decimal)) {
      text.chop(decimal.size());
    }
  }
  return text;
}

void FillLineColumns(LinesTable& table, std::vector<SaleLine>& lines, const SaleLineFormat& format,
                     SaleDescriptions& descriptions, const TariffPriceOf& tariffPrice,
                     const UnitPriceDecimals& unitPriceDecimals) {
  // The table is emptied first, so row numbers start over and match the order of `lines`.
  table.clear();
  for (SaleLine& line : lines) {
    const int row = table.appendRow();
    line.row = row;
    table.setCell(row, LinesGrid::Units, UnitsText(line.units, format));
    table.setCell(row, LinesGrid::ProductCode, ShownProductCode(line.productCode));
    table.setCell(row, LinesGrid::Description, DescriptionOf(line, format, descriptions));
    table.setCell(
        row, LinesGrid::Amount,
        LineAmountText(line.subtotal, AmountDecimals, format.groupedAmounts, format.regional));
    table.setCell(row, LinesGrid::TaxRate, PlainNumberText(line.taxRate, format.regional));
    // Lines with zero units get no detail row, which also keeps `PriceDetailText` from dividing by
    // zero units. The detail row fills only its description cell.
    if (format.priceDetail && !line.units.isZero()) {
      const int detail = table.appendRow();
      table.setCell(detail, LinesGrid::Description,
                    PriceDetailText(line, format, tariffPrice, unitPriceDecimals));
    }
  }
}

} // namespace invoice
