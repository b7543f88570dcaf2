/*
 * Rewrites what the lines grid and the tax boxes show after the lines table has been filled,
 * finding each sale line's cell through the row that `SaleLine::row` recorded.
 * `ApplyAmountDisplay` decides whether amounts appear with VAT added and stores that choice in
 * `sale.vatAddedShown`. `ApplyTableLine` reads that flag through `ShownAmount`, so it shows
 * VAT-added amounts only when `ApplyAmountDisplay` has already run on the same sale.
 * `ApplyPortugueseTidyUp` then works on the page text alone: it rounds every four-decimal text to
 * two decimals and hides the paid and change boxes when the paid amount is negative.
 */
#include "invoice/load/SaleAmountDisplay.h"

#include "invoice/load/SaleLineColumns.h"
#include "invoice/page/InvoiceTexts.h"
#include "invoice/page/PageElements.h"

#include "services/money/Amounts.h"
#include "services/money/Conversions.h"

namespace invoice {

namespace {

using services::Money;

// Matches the four decimals the amount column is filled with, and the digit count that
// `HasStoredDecimals` demands.
constexpr int StoredDecimals = 4;

// Computes subtotal + subtotal × rate / 100, so 10 at 21 becomes 12.1. If the multiplication or
// division fails, the VAT counts as zero; if the addition fails, the bare subtotal is returned.
Money WithVat(const SaleLine& line) {
  const Money vat = line.subtotal.times(line.taxRate)
                        .value_or(Money())
                        .dividedBy(Money::fromWhole(100))
                        .value_or(Money());
  return line.subtotal.plus(vat).value_or(line.subtotal);
}

Money ShownAmount(const SaleLine& line, const Sale& sale) {
  return sale.vatAddedShown ? WithVat(line) : line.subtotal;
}

// The text after the first decimal separator is exactly four digits: an amount as stored.
bool HasStoredDecimals(const QString& text, const QString& decimal) {
  // Only the first separator counts. With "," as the separator, "1.234,5000" passes, while "12,34"
  // and "12,3400 €" do not.
  const qsizetype separator = text.indexOf(decimal);
  if (separator < 0) {
    return false;
  }
  const QString after = text.mid(separator + decimal.size());
  if (after.size() != StoredDecimals) {
    return false;
  }
  for (const QChar character : after) {
    if (!character.isDigit()) {
      return false;
    }
  }
  return true;
}

void ShowBands(PageModel& page, bool visible) {
  for (const QString& name : elements::TaxBandBoxes()) {
    page.at(name).visible = visible;
  }
}

} // namespace

// The checks run in a fixed order and the first match wins. Switch 0 always refuses. An asked
// breakdown together with switch 1 or 2 refuses next, then switch 3 forces. Switch 1 or 2 without
// an asked breakdown also forces. When no switch decides, the load's own breakdown flag decides,
// so with every switch off and no breakdown the answer is true.
bool ShowsVatAdded(const services::RunSettings& run, const QString& pricesIncludeTax,
                   const QString& breakdownSetting, bool taxBreakdown) {
  if (pricesIncludeTax != QStringLiteral("S")) {
    return false;
  }
  const bool breakdownAsked = breakdownSetting == QStringLiteral("S");
  const bool eitherOf24And25 = run.taxDisplay[1] || run.taxDisplay[2];
  if (run.taxDisplay[0]) {
    return false;
  }
  if (breakdownAsked && eitherOf24And25) {
    return false;
  }
  if (run.taxDisplay[3]) {
    return true;
  }
  if (!breakdownAsked && eitherOf24And25) {
    return true;
  }
  return !taxBreakdown;
}

void ApplyAmountDisplay(PageModel& page, Sale& sale, const QString& pricesIncludeTax,
                        const QString& breakdownSetting,
                        const services::RegionalSettings& regional) {
  // When prices are not stored without VAT, `vatAddedShown` keeps its previous value and the band
  // boxes are left as they are.
  if (pricesIncludeTax != QStringLiteral("S")) {
    return;
  }
  sale.vatAddedShown =
      ShowsVatAdded(sale.run, pricesIncludeTax, breakdownSetting, sale.taxBreakdown);
  if (!sale.vatAddedShown) {
    ShowBands(page, true);
    return;
  }
  // Only the rows of sale lines are rewritten; the price-detail rows below them keep their text.
  LinesTable& shown = page.grid().lines;
  for (const SaleLine& line : sale.lines) {
    shown.setCell(
        line.row, LinesGrid::Amount,
        LineAmountText(WithVat(line), StoredDecimals, sale.run.lineAmountFormat, regional));
  }
  // Pre-tickets never get the tax-included mark, even when their amounts show VAT.
  page.at(elements::TaxIncluded).visible = sale.source != SaleSource::Preticket;
}

void ApplyTableLine(PageModel& page, const Sale& sale, const QString& account,
                    const services::RegionalSettings& regional) {
  const services::RunSettings& run = sale.run;
  // In Portuguese mode, or when neither switch is set, the page is left as it is.
  if (run.portugueseMode || !(run.hideTaxRateColumn || run.showTableLine)) {
    return;
  }
  if (run.hideTaxRateColumn) {
    page.grid().columns[LinesGrid::TaxRate].visible = false;
  }
  LinesTable& shown = page.grid().lines;
  for (const SaleLine& line : sale.lines) {
    // The two-decimal amount follows `vatAddedShown`, so it includes VAT only when
    // `ApplyAmountDisplay` has already chosen that.
    const Money rounded = services::RoundAmount(ShownAmount(line, sale), 2);
    shown.setCell(line.row, LinesGrid::Amount,
                  LineAmountText(rounded, 2, run.lineAmountFormat, regional));
  }
  // In Portuguese mode `ShowHeader` puts the copy label in this box, but that mode returned above,
  // so the two uses never meet on one page.
  PageElement& tableLine = page.at(elements::CopyLine);
  tableLine.text = TraducirTexto(QStringLiteral("Cuenta/mesa"), run.portugueseMode) +
                   QStringLiteral(": ") + account;
  tableLine.visible = true;
}

void ApplyPortugueseTidyUp(PageModel& page, const services::RegionalSettings& regional) {
  const QString decimal = regional.decimalSeparator();
  LinesTable& shown = page.grid().lines;
  // Every cell of every column is examined, and only texts with exactly four digits after the
  // separator change. "12,3400" becomes "12,34", keeping its grouping if it had any.
  for (int row = 0; row < shown.rowCount(); ++row) {
    for (int column = 0; column < shown.columnCount(); ++column) {
      const QString text = shown.cell(row, column);
      if (!HasStoredDecimals(text, decimal)) {
        continue;
      }
      const Money value = services::NzCurrency(text, regional);
      shown.setCell(row, column,
                    LineAmountText(services::RoundAmount(value, 2), 2,
                                   text.contains(regional.groupSeparator()), regional));
    }
  }
  for (int band = 0; band < elements::TaxBases.count; ++band) {
    PageElement& base = page.at(elements::TaxBases(band));
    // Blank bases belong to unused bands and stay blank. The others, which `ShowTaxBands` wrote
    // with four decimals, are rounded to two.
    if (!base.text.isEmpty()) {
      base.text = services::FormatAmount(
          services::RoundAmount(services::NzCurrency(base.text, regional), 2), 2, false, regional);
    }
  }
  // A paid amount that starts with the minus sign marks a refund, and all six payment captions and
  // amounts are hidden.
  if (page.at(elements::Paid).text.startsWith(regional.minusSign())) {
    for (const QLatin1String name :
         {elements::PaidCaption, elements::ChangeCaption, elements::Paid, elements::Change,
          elements::ChangeCurrency, elements::PaidCurrency}) {
      page.at(name).visible = false;
    }
  }
}

} // namespace invoice
