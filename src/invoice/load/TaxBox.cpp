/*
 * Decides which tax elements a sale's page shows and, for a Portuguese document, turns the amount
 * column into unit prices. ApplyTaxBox works out once whether the sale is a Portuguese document.
 * It then places and shows the included-tax note and switches every tax band box through
 * ShowBands. Only after that does it call printControls, which renames the grid's amount caption
 * and rewrites its cells.
 */
#include "invoice/load/TaxBox.h"

#include "invoice/load/Sale.h"
#include "invoice/page/InvoiceTexts.h"
#include "invoice/page/PageElements.h"
#include "invoice/page/PageModel.h"
#include "services/money/Amounts.h"

namespace invoice {

namespace {

// The note's usual left edge; a Portuguese document places it at 2840 - 1000 = 1840 instead.
constexpr int TaxIncludedLeft = 2840;
// A Portuguese document's foot is wider, so the note moves left out of its way.
constexpr int PortugueseTaxIncludedShift = 1000;

void ShowBands(PageModel& page, bool visible) {
  for (const QString& name : elements::TaxBandBoxes()) {
    page.at(name).visible = visible;
  }
}

} // namespace

bool IsPortugueseDocument(const Sale& sale) {
  const QString number = sale.CodigoDeFactura.trimmed();
  // A blank or all-space number trims to empty and "0" counts as no number, so both give false
  // even in Portuguese mode.
  return sale.run.portugueseMode && !number.isEmpty() && number != QStringLiteral("0");
}

void ApplyTaxBox(PageModel& page, const Sale& sale, int currencyDecimals,
                 const services::RegionalSettings& regional) {
  const bool document = IsPortugueseDocument(sale);
  PageElement& note = page.at(elements::TaxIncluded);
  note.left = document ? TaxIncludedLeft - PortugueseTaxIncludedShift : TaxIncludedLeft;
  // Note and bands mostly exclude each other: a normal sale with VAT added shows the note and
  // hides the bands, while a Portuguese document shows the bands and never the note.
  note.visible = sale.vatAddedShown && sale.source != SaleSource::Preticket && !document;
  ShowBands(page, !sale.vatAddedShown || document);
  if (document) {
    printControls(page, sale, currencyDecimals, regional);
  }
}

void printControls(PageModel& page, const Sale& sale, int currencyDecimals,
                   const services::RegionalSettings& regional) {
  LinesGrid& grid = page.grid();
  // The caption is renamed before any cell, so it reads as unit price even when no line yields
  // one.
  grid.columns[LinesGrid::Amount].caption =
      TraducirTexto(QStringLiteral("Precio Unitario"), sale.run.portugueseMode);
  for (const SaleLine& line : sale.lines) {
    // A line without units has no unit price; it keeps its amount.
    const auto unitPrice = line.subtotal.dividedBy(line.units);
    if (unitPrice) {
      grid.lines.setCell(line.row, LinesGrid::Amount,
                         services::FormatAmount(*unitPrice, currencyDecimals, false, regional));
    }
  }
}

} // namespace invoice
