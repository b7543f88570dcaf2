/*
 * Checks SaleLoader::load, which reads one sale by key from the store and fills the design page
 * and the Sale record. The page gets header boxes, company and client blocks, totals, tax bands,
 * lines grid and labels. Each test starts from shop.sql, adds a scenario file with use() and
 * changes Config rows with setting(). The load helper builds a fresh page and a loader whose
 * locale follows Portuguese mode. It returns an error of kind NotFound, InvalidKey, Store or
 * DamagedValue. Questions go through FakeDialogs, which records each one and answers from a queue.
 */
#include "invoice/load/SaleLoader.h"
#include "invoice/page/DesignPage.h"

#include "support/FakeDialogs.h"
#include "support/InvoiceFixture.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace invoice;
using testing_support::InvoiceFixture;
using testing_support::InvoiceFixturePath;

namespace {

class SaleLoaderTest : public ::testing::Test {
 protected:
  // Every test starts from this base; use() applies scenario files on top of it.
  SaleLoaderTest() { use("shop.sql"); }

  void use(const char* fixtureFile) {
    fixture.applyFile(InvoiceFixturePath(QString::fromLatin1(fixtureFile)));
  }
  // Deletes before inserting so a variable set twice in one test holds only the later value.
  void setting(const char* variable, const char* value) {
    fixture.apply(QStringLiteral("DELETE FROM Config WHERE Variable='%1';\n"
                                 "INSERT INTO Config (Grupo, Variable, Valor) VALUES "
                                 "('PERSONALIZACIÓN GENERAL', '%1', '%2');\n")
                      .arg(QString::fromUtf8(variable), QString::fromUtf8(value)));
  }
  // Key mode "4" selects by code and series, and the series is empty unless given.
  static services::RunSettings saleRun(const char* code, const char* series = "") {
    services::RunSettings run;
    run.keyMode = QStringLiteral("4");
    run.saleCode = QString::fromUtf8(code);
    run.saleSeries = QString::fromUtf8(series);
    return run;
  }
  std::expected<void, SaleLoadError> load(const services::RunSettings& run) {
    // A fresh page for each load, so boxes filled by an earlier load in the same test cannot pass
    // a later check.
    page = CreateDesignPage();
    const QLocale locale = run.portugueseMode ? QLocale(QLocale::Portuguese, QLocale::Portugal)
                                              : QLocale(QLocale::Spanish, QLocale::Spain);
    const SaleLoader loader(fixture.store(), dialogs, run, fixture.folder(),
                            services::RegionalSettings(locale));
    return loader.load(page, sale);
  }
  QString text(const char* name) const { return page.at(QString::fromUtf8(name)).text; }
  bool visible(const char* name) const { return page.at(QString::fromUtf8(name)).visible; }
  QString cell(int row, int column) const { return page.grid().lines.cell(row, column); }
  int rows() const { return page.grid().lines.rowCount(); }
  // Counts every question shown since dialogs.shown was last cleared.
  int questionsAsked() const { return static_cast<int>(dialogs.shown.size()); }
  // -1 when the count cannot be read, so a dropped table never matches the count taken before.
  int storedSales() {
    QSqlQuery query(fixture.store().principal().database());
    return query.exec(QStringLiteral("SELECT COUNT(*) FROM Facturas")) && query.next()
               ? query.value(0).toInt()
               : -1;
  }

  InvoiceFixture fixture;
  testing_support::FakeDialogs dialogs;
  PageModel page;
  Sale sale;
};

TEST_F(SaleLoaderTest, SpanishSaleFillsHeaderBlocksTotalsBandsAndLines) {
  use("spanish.sql");
  ASSERT_TRUE(load(saleRun("125", "A")).has_value());

  EXPECT_EQ(text("txtCodigo"), QStringLiteral("125"));
  EXPECT_EQ(text("txtSerie"), QStringLiteral("A"));
  EXPECT_EQ(text("txtFecha"), QStringLiteral("15/03/2024"));
  EXPECT_EQ(text("txtHora"), QStringLiteral("10:20:30"));
  EXPECT_EQ(text("lblCodigoVendedor"), QStringLiteral("V1"));
  EXPECT_EQ(text("lblNombreVendedor"), QStringLiteral("Ana Ruiz"));
  EXPECT_EQ(text("lbl(2)"), QStringLiteral("Vendedor TXOKO"));
  EXPECT_EQ(text("txtVendedor(3)"), QStringLiteral("48001 Bilbao"));
  EXPECT_EQ(text("txtCliente(1)"), QStringLiteral("Jon Etxeberria"));
  EXPECT_EQ(text("txtCliente(3)"), QStringLiteral("Getxo"));
  EXPECT_TRUE(visible("txtCliente(3)"));
  EXPECT_FALSE(visible("lblOriginalDuplicado"));
  // Totals with two decimals; the change is paid minus total.
  EXPECT_EQ(text("txtIva"), QStringLiteral("3,04"));
  EXPECT_EQ(text("txtTotal"), QStringLiteral("17,50"));
  EXPECT_EQ(text("txtCambio"), QStringLiteral("2,50"));
  // Band 1 only: the base keeps four decimals, the unused bands stay blank, not "0,00".
  EXPECT_EQ(text("txtBase(0)"), QStringLiteral("14,4628"));
  EXPECT_EQ(text("txtPorcentajeIva(0)"), QStringLiteral("21,00"));
  EXPECT_EQ(text("txtCuotaIVA(0)"), QStringLiteral("3,04"));
  for (const char* blank : {"txtBase(1)", "txtPorcentajeIva(1)", "txtCuotaIVA(2)"}) {
    EXPECT_EQ(text(blank), QString()) << blank;
  }

  // Lines in line order (stored out of order); lines of another series count while lines are
  // not keyed by series.
  ASSERT_EQ(rows(), 4);
  EXPECT_EQ(cell(0, LinesGrid::Units), QStringLiteral("2"));
  EXPECT_EQ(cell(0, LinesGrid::ProductCode), QStringLiteral("CAF"));
  EXPECT_EQ(cell(0, LinesGrid::Description), QStringLiteral("Café"));
  EXPECT_EQ(cell(0, LinesGrid::Amount), QStringLiteral("2,4000"));
  EXPECT_EQ(cell(0, LinesGrid::TaxRate), QStringLiteral("21"));
  EXPECT_EQ(cell(1, LinesGrid::Description), QStringLiteral("Pintxo"));
  // A product code of "XXXXX123" marks an article sold without a code, so the cell is left empty.
  EXPECT_EQ(cell(2, LinesGrid::ProductCode), QString()); // "XXXXX123": sold without a code
  EXPECT_EQ(cell(2, LinesGrid::Description), QStringLiteral("Varios"));

  EXPECT_TRUE(sale.found);
  EXPECT_EQ(sale.source, SaleSource::Live);
  EXPECT_EQ(sale.Codigo, QStringLiteral("125"));
  EXPECT_EQ(sale.CodigoDeFactura, QStringLiteral("77"));
  // Dates in the Sale record use the dd/MM/yyyy form of the page, not the store's yyyy-MM-dd.
  EXPECT_EQ(sale.FechaDeFactura, QStringLiteral("16/03/2024"));
  EXPECT_EQ(sale.HoraDeFactura, QStringLiteral("09:00:00"));
  EXPECT_EQ(sale.Fecha, QStringLiteral("15/03/2024"));
  EXPECT_EQ(sale.Serie, QStringLiteral("A"));
  EXPECT_EQ(sale.TipoCobro, QStringLiteral("_EFECTIVO"));
  EXPECT_EQ(sale.tarifa, QStringLiteral("_NORMAL"));
  EXPECT_EQ(sale.Cuenta, QStringLiteral("Mesa 4"));
  EXPECT_EQ(sale.SerieExterna, QString()); // Portuguese mode only
  ASSERT_EQ(sale.lines.size(), 4u);
  // 45628 units in ten-thousandths are 4,5628.
  EXPECT_EQ(sale.lines[2].subtotal, services::Money::fromUnits(45628));
}

// Each case runs on its own new fixture, so one damaged column does not carry into the next. 9e14
// still loads while 1e15 does not, which puts the limit between the two. The detail names the
// column and the value as read, with "línea N" in front for a line's column, and inf, -inf and NaN
// spelled as such.
TEST_F(SaleLoaderTest, AnAmountNoAmountCanHoldIsADamagedSaleNamedByColumnAndValue) {
  const struct {
    const char* change;
    const char* detail; // empty: the sale loads
  } cases[] = {
      {"UPDATE Facturas SET Total=900000000000000", ""},
      {"UPDATE Facturas SET Total=1e15", "columna Total: 1000000000000000"},
      {"UPDATE Facturas SET Base1=9e999", "columna Base1: inf"},
      {"UPDATE Facturas SET CuotaIva=-9e999", "columna CuotaIva: -inf"},
      {"UPDATE Facturas SET Abonado='NaN'", "columna Abonado: NaN"},
      {"UPDATE FacturasLin SET Subtotal=-1e15 WHERE Linea=2",
       "línea 2, columna Subtotal: -1000000000000000"},
      {"UPDATE FacturasLin SET Unidades=1e16 WHERE Linea=1",
       "línea 1, columna Unidades: 10000000000000000"},
  };
  for (const auto& c : cases) {
    InvoiceFixture shop;
    shop.applyFile(InvoiceFixturePath(QStringLiteral("shop.sql")));
    shop.applyFile(InvoiceFixturePath(QStringLiteral("spanish.sql")));
    shop.apply(QLatin1String(c.change) + QStringLiteral(";\n"));
    PageModel shown = CreateDesignPage();
    Sale loaded;
    const SaleLoader loader(shop.store(), dialogs, saleRun("125", "A"), shop.folder(),
                            services::RegionalSettings(QLocale(QLocale::Spanish, QLocale::Spain)));
    const auto result = loader.load(shown, loaded);
    // An empty detail marks a change that is still in range: the load must succeed.
    if (*c.detail == '\0') {
      EXPECT_TRUE(result.has_value()) << c.change;
      continue;
    }
    ASSERT_FALSE(result.has_value()) << c.change;
    EXPECT_EQ(result.error().kind, SaleLoadError::Kind::DamagedValue) << c.change;
    EXPECT_EQ(result.error().detail, QString::fromUtf8(c.detail)) << c.change;
  }
}

TEST_F(SaleLoaderTest, LinesKeyedBySeriesShowOnlyTheSalesSeries) {
  use("spanish.sql");
  // The series is given as "a" while the store holds "A", and the sale still loads.
  services::RunSettings run = saleRun("125", "a"); // series compare without regard to case
  run.linesKeyedBySeries = true;
  ASSERT_TRUE(load(run).has_value());
  // With lines keyed by series, the series-Z line counted in the first test is left out: 3 rows,
  // not 4.
  ASSERT_EQ(rows(), 3);
  for (int row = 0; row < rows(); ++row) {
    EXPECT_NE(cell(row, LinesGrid::Description), QStringLiteral("Café de la serie Z"));
  }
}

TEST_F(SaleLoaderTest, DescriptionColumnFollowsTheDescriptionMode) {
  use("spanish.sql");
  struct Case {
    const char* mode;
    const char* coffee;
    const char* pintxo; // its article has an empty description
  };
  // "Descripcion" shows the article's description and falls back to the line's name when that is
  // empty. "Codigo" shows the product code. "Nombre" and an empty mode show the line's name.
  const Case cases[] = {
      {"Descripcion", "Café con leche grande", "Pintxo"},
      {"Codigo", "CAF", "PIN"},
      {"Nombre", "Café", "Pintxo"},
      {"", "Café", "Pintxo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    services::RunSettings run = saleRun("125");
    run.descriptionColumn = QString::fromLatin1(c.mode);
    ASSERT_TRUE(load(run).has_value());
    EXPECT_EQ(cell(0, LinesGrid::Description), QString::fromUtf8(c.coffee));
    EXPECT_EQ(cell(1, LinesGrid::Description), QString::fromUtf8(c.pintxo));
  }
}

TEST_F(SaleLoaderTest, PriceDetailRowsFollowTheirLineWithUnitsAndPrice) {
  use("spanish.sql");
  setting("DESGLOSAR PRECIO", "S");
  ASSERT_TRUE(load(saleRun("125")).has_value());
  // Each line with units gets a detail row: 4 lines, 8 rows.
  ASSERT_EQ(rows(), 8);
  // Row 3 is the detail row of the second line, which itself sits at row 2 (sale.lines[1].row). It
  // shows units times unit price, and its amount cell stays empty.
  EXPECT_EQ(cell(3, LinesGrid::Description), QStringLiteral("3 x 2,50"));
  EXPECT_EQ(cell(3, LinesGrid::Amount), QString());
  EXPECT_EQ(sale.lines[1].row, 2);
  EXPECT_TRUE(sale.priceDetail);

  // Prices with VAT and no breakdown: the unit price is the tariff's (3 for this article).
  setting("PRECIOS IVA INCLUIDO", "S");
  setting("DESGLOSE IMP A4/A5", "N");
  ASSERT_TRUE(load(saleRun("125")).has_value());
  EXPECT_EQ(cell(3, LinesGrid::Description), QStringLiteral("3 x 3,000"));
}

TEST_F(SaleLoaderTest, BreakdownQuestionAndAmountDisplay) {
  use("spanish.sql");
  struct Case {
    const char* pricesIncludeTax;
    const char* breakdown;
    const char* answer;
    bool field26;
    bool asked;
    bool flag;
    const char* pintxoAmount; // stored 7,5 at 21 %
  };
  // A question is asked only when prices include VAT and the breakdown setting is empty. "Si" sets
  // the breakdown flag and shows the stored 7,5 as "7,5000". "No" adds VAT: 7,5 × 1,21 = 9,075,
  // shown as "9,0750". Setting "S" sets the flag without asking, but switch 26 still adds VAT.
  // Prices without VAT never ask and show the amount as stored.
  const Case cases[] = {
      {"S", "", "No", false, true, false, "9,0750"},
      {"S", "", "Si", false, true, true, "7,5000"},
      {"S", "N", "Si", false, false, false, "9,0750"},
      {"S", "S", "No", true, false, true, "9,0750"}, // the run asks for VAT added
      {"N", "", "Si", false, false, false, "7,5000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pricesIncludeTax) + "/" + c.breakdown + "/" + c.answer);
    setting("PRECIOS IVA INCLUIDO", c.pricesIncludeTax);
    setting("DESGLOSE IMP A4/A5", c.breakdown);
    // Clearing keeps the count to this load only; the answer is queued before the question can be
    // shown.
    dialogs.shown.clear();
    dialogs.answers = {QString::fromLatin1(c.answer)};
    services::RunSettings run = saleRun("125");
    // taxDisplay[3] is switch 26.
    run.taxDisplay[3] = c.field26;
    ASSERT_TRUE(load(run).has_value());
    ASSERT_EQ(questionsAsked(), c.asked ? 1 : 0);
    if (c.asked) {
      EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Impresión"));
      EXPECT_EQ(dialogs.shown[0].prompt, QStringLiteral("¿Desea el desglose de impuestos?"));
    }
    EXPECT_EQ(sale.taxBreakdown, c.flag);
    EXPECT_EQ(cell(1, LinesGrid::Amount), QString::fromLatin1(c.pintxoAmount));
    EXPECT_EQ(visible("lblImpuestosIncluidos"), sale.vatAddedShown);
    // The stored subtotal stays 7,5 in every case: adding VAT changes only what the grid shows.
    EXPECT_EQ(sale.lines[1].subtotal,
              services::Money::fromWhole(75).dividedBy(services::Money::fromWhole(10)));
  }
}

// Hiding the tax rate column also gives two-decimal amounts and shows the sale's account in
// lblOriginalDuplicado.
TEST_F(SaleLoaderTest, AccountLineAndTwoDecimalAmountsForBarTickets) {
  use("spanish.sql");
  services::RunSettings run = saleRun("125");
  run.hideTaxRateColumn = true;
  ASSERT_TRUE(load(run).has_value());
  EXPECT_FALSE(page.grid().columns[LinesGrid::TaxRate].visible);
  EXPECT_EQ(cell(1, LinesGrid::Amount), QStringLiteral("7,50"));
  EXPECT_TRUE(visible("lblOriginalDuplicado"));
  EXPECT_EQ(text("lblOriginalDuplicado"), QStringLiteral("Cuenta/mesa: Mesa 4"));

  // showTableLine alone keeps the column visible and still gives two decimals.
  run.hideTaxRateColumn = false;
  run.showTableLine = true;
  ASSERT_TRUE(load(run).has_value());
  EXPECT_TRUE(page.grid().columns[LinesGrid::TaxRate].visible);
  EXPECT_EQ(cell(1, LinesGrid::Amount), QStringLiteral("7,50"));
}

// These settings would ask the breakdown question on a found sale, so zero questions also shows
// that mode 2 reads nothing. Mode 2 returns success with found false.
TEST_F(SaleLoaderTest, KeyModesOtherThanOneAndFourLoadNothing) {
  use("spanish.sql");
  setting("PRECIOS IVA INCLUIDO", "S");
  setting("DESGLOSE IMP A4/A5", "");
  services::RunSettings run = saleRun("125", "A");
  run.keyMode = QStringLiteral("2");
  ASSERT_TRUE(load(run).has_value());
  EXPECT_FALSE(sale.found);
  EXPECT_EQ(text("txtCodigo"), QString());
  EXPECT_EQ(questionsAsked(), 0);

  // Mode 1: the series goes aside into the code box's tag and does not select.
  setting("DESGLOSE IMP A4/A5", "S");
  run = saleRun("125", "B");
  run.keyMode = QStringLiteral("1");
  ASSERT_TRUE(load(run).has_value());
  EXPECT_TRUE(sale.found);
  EXPECT_EQ(page.at(QStringLiteral("txtCodigo")).tag, QStringLiteral("B"));
  EXPECT_EQ(text("txtSerie"), QString());

  // Mode 4 selects by series.
  run.keyMode = QStringLiteral("4");
  const auto loaded = load(run);
  ASSERT_FALSE(loaded.has_value());
  EXPECT_EQ(loaded.error().kind, SaleLoadError::Kind::NotFound);
}

TEST_F(SaleLoaderTest, HostileKeysLoadNoSaleAndLeaveTheStoreIntact) {
  use("spanish.sql");
  const int before = storedSales();
  // Codes that are not whole numbers, including empty text and "12.5", are refused as InvalidKey
  // before any read. They also leave the page's total and grid empty.
  for (const char* code : {"1 OR 1=1", "1; DROP TABLE Facturas", "125'--", "", "12.5"}) {
    SCOPED_TRACE(code);
    const auto loaded = load(saleRun(code));
    ASSERT_FALSE(loaded.has_value());
    EXPECT_EQ(loaded.error().kind, SaleLoadError::Kind::InvalidKey);
    EXPECT_FALSE(sale.found);
    EXPECT_EQ(text("txtTotal"), QString());
    EXPECT_EQ(rows(), 0);
  }
  // Texts are bound: a quote in the series selects nothing and changes nothing.
  const auto bySeries = load(saleRun("125", "A' OR '1'='1"));
  ASSERT_FALSE(bySeries.has_value());
  EXPECT_EQ(bySeries.error().kind, SaleLoadError::Kind::NotFound);
  // A version number is a key too.
  services::RunSettings archived = saleRun("125");
  archived.archivedVersionMode = true;
  archived.currentVersion = QStringLiteral("1 OR 1=1");
  page = CreateDesignPage();
  page.at(QStringLiteral("lblVersion")).text = QStringLiteral("1; DELETE FROM FacturasOLD");
  // This constructor takes no RegionalSettings.
  const SaleLoader loader(fixture.store(), dialogs, archived, fixture.folder());
  const auto version = loader.load(page, sale);
  ASSERT_FALSE(version.has_value());
  EXPECT_EQ(version.error().kind, SaleLoadError::Kind::InvalidKey);
  EXPECT_EQ(storedSales(), before);
}

TEST_F(SaleLoaderTest, MissingSaleAndMissingTableAreToldApart) {
  use("spanish.sql");
  const auto missing = load(saleRun("999"));
  ASSERT_FALSE(missing.has_value());
  EXPECT_EQ(missing.error().kind, SaleLoadError::Kind::NotFound);
  // A missing sale still shows the requested code, but the company block and the vendor caption
  // wait for a sale; a found sale gives lbl(2) a longer text.
  EXPECT_EQ(text("txtCodigo"), QStringLiteral("999"));
  EXPECT_EQ(text("txtVendedor(0)"), QString()); // the company block waits for a sale
  EXPECT_EQ(text("lbl(2)"), QStringLiteral("Vendedor"));
  EXPECT_EQ(rows(), 0);

  // A missing lines table reports Store with a detail, not NotFound, so callers can tell a broken
  // store from an absent sale.
  fixture.apply(QStringLiteral("DROP TABLE FacturasLin;"));
  const auto broken = load(saleRun("125"));
  ASSERT_FALSE(broken.has_value());
  EXPECT_EQ(broken.error().kind, SaleLoadError::Kind::Store);
  EXPECT_FALSE(broken.error().detail.isEmpty());
}

// ---- Portuguese documents ----

services::RunSettings PortugueseRun(const char* code) {
  services::RunSettings run;
  run.keyMode = QStringLiteral("4");
  run.saleCode = QString::fromLatin1(code);
  run.portugueseMode = true;
  return run;
}

TEST_F(SaleLoaderTest, PortugueseSaleBefore2013KeepsTheSaleNumber) {
  use("portuguese.sql");
  ASSERT_TRUE(load(PortugueseRun("201")).has_value());
  // A pre-2013 Portuguese sale keeps the caption "Venta" and the plain sale number. It shows
  // "Original" and hides the fourth client line.
  EXPECT_EQ(text("lbl(1)"), QStringLiteral("Venta"));
  EXPECT_EQ(text("txtCodigo"), QStringLiteral("201"));
  EXPECT_EQ(text("lblOriginalDuplicado"), QStringLiteral("Original"));
  EXPECT_TRUE(visible("lblOriginalDuplicado"));
  EXPECT_FALSE(visible("txtCliente(3)")); // the fourth client line is a 2013 rule
  // Four stored decimals become two on a Portuguese page.
  EXPECT_EQ(cell(0, LinesGrid::Amount), QStringLiteral("10,00"));
  EXPECT_EQ(text("txtBase(0)"), QStringLiteral("10,00"));
  EXPECT_EQ(sale.SerieExterna, QStringLiteral("FTM"));
  EXPECT_EQ(sale.CodigoExterno, QStringLiteral("55"));
  EXPECT_EQ(sale.RSAvd, QString()); // read only for the certification line
}

TEST_F(SaleLoaderTest, PortugueseDocumentsShowTheirTitleAndNumber) {
  use("portuguese.sql");
  struct Case {
    const char* code;
    bool invoiceDates;
    const char* title;
    const char* number;
    const char* date;
  };
  // 202 shows its simplified invoice number, or with invoice dates its invoice number and invoice
  // date. 203 is a credit note. In every case the code box's tag keeps the sale code the loader
  // was given.
  const Case cases[] = {
      {"202", false, "Fatura simplificada", "FS P/12", "01/02/2013"},
      {"202", true, "Fatura", "4001", "02/02/2013"},
      {"203", false, "Nota Crédito", "7", "01/03/2013"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + (c.invoiceDates ? " invoice dates" : ""));
    services::RunSettings run = PortugueseRun(c.code);
    run.showInvoiceDateTime = c.invoiceDates;
    ASSERT_TRUE(load(run).has_value());
    EXPECT_EQ(text("lbl(1)"), QString::fromUtf8(c.title));
    EXPECT_EQ(text("txtCodigo"), QString::fromUtf8(c.number));
    EXPECT_EQ(page.at(QStringLiteral("txtCodigo")).tag, QString::fromLatin1(c.code));
    EXPECT_EQ(text("txtFecha"), QString::fromLatin1(c.date));
  }
}

TEST_F(SaleLoaderTest, PortugueseSimplifiedInvoiceAlreadyPrintedIsTheSecondCopy) {
  use("portuguese.sql");
  services::RunSettings run = PortugueseRun("202");
  // With signature columns the RSA columns and ImpresaA4A5 are read. "S" there makes the page a
  // second copy, and the fourth client line gets its country in parentheses.
  run.signatureColumns = true;
  ASSERT_TRUE(load(run).has_value());
  EXPECT_EQ(text("lblOriginalDuplicado"), QStringLiteral("Segunda Via"));
  EXPECT_TRUE(visible("txtCliente(3)"));
  EXPECT_EQ(text("txtCliente(3)"), QStringLiteral("Lisboa (PT)"));
  EXPECT_EQ(text("txtBase(0)"), QStringLiteral("10,00"));
  EXPECT_EQ(text("txtCambio"), QStringLiteral("7,70"));
  EXPECT_TRUE(visible("txtAbonado"));
  EXPECT_EQ(sale.RSA, QStringLiteral("RsaOfSale202"));
  EXPECT_EQ(sale.RSAvd, QStringLiteral("RsaVdOfSale202"));
  EXPECT_EQ(sale.ImpresaA4A5, QStringLiteral("S"));
}

TEST_F(SaleLoaderTest, PortugueseCreditNoteHidesPaidAndChangeAndShowsUnitsWithoutSign) {
  use("portuguese.sql");
  ASSERT_TRUE(load(PortugueseRun("203")).has_value());
  EXPECT_EQ(cell(0, LinesGrid::Units), QStringLiteral("2"));
  // A credit note hides paid, change and their captions, plus lbl(3) and lbl(4), while the total
  // stays visible.
  for (const char* hidden : {"lbl(19)", "lbl(22)", "txtAbonado", "txtCambio", "lbl(3)", "lbl(4)"}) {
    EXPECT_FALSE(visible(hidden)) << hidden;
  }
  EXPECT_TRUE(visible("txtTotal"));
  EXPECT_EQ(text("txtCliente(3)"), QStringLiteral("Porto")); // no extra text, no parentheses
}

TEST_F(SaleLoaderTest, PortugueseCancelledSaleIsMarkedAndCannotBeEdited) {
  use("portuguese.sql");
  // A cancelled sale puts "ANULADA, " before the fourth client line and shows it bold, centred and
  // without a border. It locks the client and vendor boxes and hides their lookup buttons.
  ASSERT_TRUE(load(PortugueseRun("204")).has_value());
  const PageElement& fourth = page.at(QStringLiteral("txtCliente(3)"));
  EXPECT_TRUE(fourth.visible);
  EXPECT_EQ(fourth.text, QStringLiteral("ANULADA, Braga (PT)"));
  EXPECT_TRUE(fourth.font.bold);
  EXPECT_EQ(fourth.alignment, TextAlignment::Center);
  EXPECT_EQ(fourth.borderStyle, 0);
  EXPECT_TRUE(page.at(QStringLiteral("txtCliente(0)")).locked);
  EXPECT_TRUE(page.at(QStringLiteral("txtVendedor(2)")).locked);
  EXPECT_FALSE(visible("cmdConsultaCliente(1)"));
  EXPECT_FALSE(visible("cmdConsultaVendedor(0)"));
}

TEST_F(SaleLoaderTest, PortugueseQuestionIsTranslated) {
  use("portuguese.sql");
  setting("PRECIOS IVA INCLUIDO", "S");
  setting("DESGLOSE IMP A4/A5", "");
  // "Si" is queued because prices with VAT and an empty breakdown setting make the loader ask.
  dialogs.answers = {QStringLiteral("Si")};
  ASSERT_TRUE(load(PortugueseRun("202")).has_value());
  ASSERT_EQ(questionsAsked(), 1);
  EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Impressão"));
  EXPECT_EQ(dialogs.shown[0].prompt, QStringLiteral("Deseja ver os impostos?"));
}

// ---- Archived versions, pre-tickets, TicketBAI ----

TEST_F(SaleLoaderTest, ArchivedVersionLoadsThatVersionOnly) {
  // Only the rows of version 2 are read. The copy label stays hidden, and a Portuguese version
  // sets the breakdown without asking.
  use("browsing.sql");
  setting("PRECIOS IVA INCLUIDO", "S");
  setting("DESGLOSE IMP A4/A5", "");
  services::RunSettings run = PortugueseRun("300");
  run.archivedVersionMode = true;
  run.currentVersion = QStringLiteral("2");
  ASSERT_TRUE(load(run).has_value());
  EXPECT_EQ(sale.source, SaleSource::Archived);
  EXPECT_EQ(text("lblVersion"), QStringLiteral("2"));
  EXPECT_EQ(text("txtCliente(0)"), QStringLiteral("second version"));
  EXPECT_EQ(text("txtTotal"), QStringLiteral("14,00"));
  ASSERT_EQ(rows(), 2);
  EXPECT_EQ(cell(0, LinesGrid::Description), QStringLiteral("Café v2"));
  EXPECT_FALSE(visible("lblOriginalDuplicado")); // the copy label is for live sales
  // Browsing a Portuguese version shows the breakdown without asking.
  EXPECT_EQ(questionsAsked(), 0);
  EXPECT_TRUE(sale.taxBreakdown);

  // Without a counter on the command line the page's version caption ("1") names it.
  run.currentVersion.clear();
  ASSERT_TRUE(load(run).has_value());
  EXPECT_EQ(text("txtCliente(0)"), QStringLiteral("first version"));
  EXPECT_EQ(rows(), 1);
}

TEST_F(SaleLoaderTest, PreticketLoadsByItsOwnCode) {
  use("browsing.sql");
  setting("PRECIOS IVA INCLUIDO", "S");
  setting("DESGLOSE IMP A4/A5", "N");
  services::RunSettings run = saleRun("300");
  // The pre-ticket is read by currentPreticket 31, while txtCodigo shows the run's sale code.
  run.preticketMode = true;
  run.currentPreticket = QStringLiteral("31");
  ASSERT_TRUE(load(run).has_value());
  EXPECT_EQ(sale.source, SaleSource::Preticket);
  EXPECT_EQ(text("txtCodigo"), QStringLiteral("300"));
  EXPECT_EQ(text("txtTotal"), QStringLiteral("11,00"));
  ASSERT_EQ(rows(), 1);
  // VAT is added to the amount shown, but the "VAT included" label stays hidden and Codigo stays
  // empty, since no sale key exists yet.
  EXPECT_EQ(cell(0, LinesGrid::Amount), QStringLiteral("11,0000")); // VAT added for display
  EXPECT_FALSE(visible("lblImpuestosIncluidos"));                   // but not said on a pre-ticket
  EXPECT_EQ(sale.Codigo, QString()); // a pre-ticket is no sale yet: no sale key is kept
  EXPECT_EQ(sale.Serie, QStringLiteral("A"));
}

TEST_F(SaleLoaderTest, TicketBaiClientComesFromTheSignedClientText) {
  use("ticketbai.sql");
  services::RunSettings run = saleRun("400");
  run.ticketBaiClient = true;
  // Client lines come from the signed client text, not from the sale's client columns. All four
  // client boxes are locked, the lookup buttons of both blocks are hidden, and the series box is
  // shown locked.
  ASSERT_TRUE(load(run).has_value());
  EXPECT_EQ(text("txtCliente(0)"), QStringLiteral("B98765432"));
  EXPECT_EQ(text("txtCliente(1)"), QStringLiteral("Ferretería Bidea S.L."));
  EXPECT_EQ(text("txtCliente(3)"), QStringLiteral("48011 Bilbao"));
  for (int row = 0; row < 4; ++row) {
    EXPECT_TRUE(page.at(ArrayElementName(QStringLiteral("txtCliente"), row)).locked);
    EXPECT_FALSE(page.at(ArrayElementName(QStringLiteral("cmdConsultaCliente"), row)).visible);
    EXPECT_FALSE(page.at(ArrayElementName(QStringLiteral("cmdConsultaVendedor"), row)).visible);
  }
  const PageElement& series = page.at(QStringLiteral("txtSerie"));
  EXPECT_TRUE(series.visible);
  EXPECT_TRUE(series.locked);
  EXPECT_EQ(series.text, QStringLiteral("TB"));
}

} // namespace
