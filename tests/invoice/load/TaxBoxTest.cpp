/*
 * Tests how ApplyTaxBox sets up the tax area of a design page from a Sale: whether the VAT band
 * boxes and the "taxes included" note are shown, and how the amount column is rewritten for
 * Portuguese documents. Each test builds a fresh page with CreateDesignPage, fills a Sale, calls
 * ApplyTaxBox with Portuguese regional settings, then reads page elements and grid cells back.
 */
#include "invoice/load/TaxBox.h"

#include "invoice/load/Sale.h"
#include "invoice/page/DesignPage.h"
#include "invoice/page/PageModel.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace invoice;
using services::Money;

namespace {

// The Portuguese locale formats amounts with a decimal comma, which the expected "2,50" and "5,00"
// depend on.
const services::RegionalSettings Portugal(QLocale(QLocale::Portuguese, QLocale::Portugal));

// Checks the nine band boxes (three arrays, three bands each) and fails if only some are visible;
// returns true only when all nine are visible.
bool BandsShown(const PageModel& page) {
  bool all = true;
  bool none = true;
  for (const char* array : {"txtBase", "txtPorcentajeIva", "txtCuotaIVA"}) {
    for (int band = 0; band < 3; ++band) {
      const bool visible = page.at(ArrayElementName(QLatin1String(array), band)).visible;
      all = all && visible;
      none = none && !visible;
    }
  }
  EXPECT_TRUE(all || none) << "the nine band boxes go together";
  return all;
}

SaleLine Line(Money units, Money subtotal, int row) {
  SaleLine line;
  line.units = units;
  line.subtotal = subtotal;
  line.row = row;
  return line;
}

} // namespace

TEST(TaxBox, BandsAndTheIncludedNoteFollowTheDisplayAndTheDocument) {
  struct Case {
    bool portuguese;
    const char* documentNumber;
    bool vatAddedShown;
    SaleSource source;
    bool bands;
    bool note;
    int noteLeft;
  };
  // Outside Portuguese documents the bands show only when added VAT is not shown, and a preticket
  // shows neither bands nor note. A Portuguese document numbered "0" or empty behaves like a
  // non-Portuguese one. A numbered Portuguese document shows the bands and moves the note from
  // 2840 to 1840.
  const Case cases[] = {
      {false, "77", false, SaleSource::Live, true, false, 2840},
      {false, "77", true, SaleSource::Live, false, true, 2840},
      {false, "", true, SaleSource::Preticket, false, false, 2840},
      {true, "4001", true, SaleSource::Live, true, false, 1840}, // a Portuguese document
      {true, "0", true, SaleSource::Live, false, true, 2840},    // no document number yet
      {true, "", true, SaleSource::Live, false, true, 2840},
  };
  for (const Case& c : cases) {
    Sale sale;
    sale.run.portugueseMode = c.portuguese;
    sale.CodigoDeFactura = QLatin1String(c.documentNumber);
    sale.vatAddedShown = c.vatAddedShown;
    sale.source = c.source;
    PageModel page = CreateDesignPage();
    ApplyTaxBox(page, sale, 2, Portugal);
    const PageElement& note = page.at(QStringLiteral("lblImpuestosIncluidos"));
    EXPECT_EQ(BandsShown(page), c.bands) << c.documentNumber << " " << c.vatAddedShown;
    EXPECT_EQ(note.visible, c.note) << c.documentNumber << " " << c.vatAddedShown;
    EXPECT_EQ(note.left, c.noteLeft) << c.documentNumber;
  }
}

TEST(TaxBox, PortugueseDocumentsShowUnitPricesInTheAmountColumn) {
  Sale sale;
  sale.run.portugueseMode = true;
  sale.CodigoDeFactura = QStringLiteral("4001");
  // 7,50 for 3 units; a refund; a line without units keeps its amount.
  sale.lines = {Line(Money::fromWhole(3), Money::fromUnits(75000), 0),
                Line(Money::fromWhole(-2), Money::fromWhole(-10), 2),
                Line(Money{}, Money::fromWhole(4), 3)};
  PageModel page = CreateDesignPage();
  LinesTable& lines = page.grid().lines;
  // Each of the four rows starts with a marker, so the test can tell which cells ApplyTaxBox
  // rewrote. Cells are matched to sale lines by SaleLine::row, and no line has row 1.
  for (int row = 0; row < 4; ++row) {
    lines.setCell(lines.appendRow(), LinesGrid::Amount, QStringLiteral("as loaded"));
  }
  ApplyTaxBox(page, sale, 2, Portugal);

  EXPECT_EQ(page.grid().columns[LinesGrid::Amount].caption, QStringLiteral("Preço Unit"));
  // Row 0 is 7,50 over 3 units, giving 2,50. Row 2 is -10 over -2, giving 5,00. Row 3's line has
  // no units, so its marker stays.
  EXPECT_EQ(lines.cell(0, LinesGrid::Amount), QStringLiteral("2,50"));
  EXPECT_EQ(lines.cell(1, LinesGrid::Amount), QStringLiteral("as loaded")); // a price-detail row
  EXPECT_EQ(lines.cell(2, LinesGrid::Amount), QStringLiteral("5,00"));
  EXPECT_EQ(lines.cell(3, LinesGrid::Amount), QStringLiteral("as loaded"));
}
