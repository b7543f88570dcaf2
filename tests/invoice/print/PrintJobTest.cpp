/*
 * Runs PrintJob end to end on a temporary shop. PrintJobTest seeds two sales in Facturas and
 * builds a design page that shows one sale's number while the job is given the other's key. Run
 * then assembles a PrintJobContext whose output factory records the chosen PrinterTarget, applies
 * the refuse flag and hands out a LentOutput over the fixture's recorder. Tests read Facturas and
 * Clientes back to see what a printed, refused, stopped or skipped job wrote. PrintJobPaper checks
 * ChoosePaper's order of settings and questions, and PortugueseConversionTest swaps in a
 * PortugueseConversion with a fake signer and fixed clock.
 */
#include "invoice/print/PrintJob.h"
#include "invoice/page/DesignPage.h"
#include "invoice/page/InvoiceTexts.h"
#include "invoice/print/PortugueseConversion.h"
#include "invoice/print/PrintJob.h"
#include "invoice/print/PrintJobConversion.h"
#include "invoice/print/PrinterPicker.h"

#include "FakeSettings.h"
#include "SheetOutputRecorder.h"
#include "invoice/load/CertificationMark.h"
#include "support/FakeDialogs.h"
#include "support/FakeSigner.h"
#include "support/FixedClock.h"
#include "support/TempShop.h"

#include <QImage>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <gtest/gtest.h>

using namespace invoice;
using invoice::recording::SheetOutputRecorder;
using testing_support::FakeDialogs;
using testing_support::TempShop;

namespace {

constexpr int SaleKey = 500;
// The Portuguese document number the page shows; another sale's key on purpose.
constexpr int OtherSaleKey = 9;

// An ASSERT inside a void helper ends only the helper on failure, and the test goes on. The
// message names the statement that failed.
void Exec(const services::StoreConnection& connection, const QString& statement,
          const QVariantList& values = {}) {
  QSqlQuery query(connection.database());
  ASSERT_TRUE(query.prepare(statement)) << statement.toStdString();
  for (const QVariant& value : values) {
    query.addBindValue(value);
  }
  ASSERT_TRUE(query.exec()) << statement.toStdString();
}

// Returns the first row's columns, or an empty list when the statement fails or matches nothing;
// tests use an empty list to mean no such row.
QVariantList Row(const services::StoreConnection& connection, const QString& statement,
                 const QVariantList& values) {
  QSqlQuery query(connection.database());
  query.prepare(statement);
  for (const QVariant& value : values) {
    query.addBindValue(value);
  }
  QVariantList row;
  if (query.exec() && query.next()) {
    for (int column = 0; column < query.record().count(); ++column) {
      row.append(query.value(column));
    }
  }
  return row;
}

// Indices used below: 0 to 4 are Cliente1 to Cliente5, 5 is Impresa and 6 is ImpresaA4A5.
QVariantList SaleColumns(TempShop& shop, int key) {
  return Row(shop.store().principal(),
             QStringLiteral("SELECT Cliente1, Cliente2, Cliente3, Cliente4, Cliente5, Impresa, "
                            "ImpresaA4A5 FROM Facturas WHERE Codigo=?"),
             {key});
}

// Lends the fixture's recorder to the job, which owns its output only for the job's length.
class LentOutput : public SheetOutput {
 public:
  explicit LentOutput(SheetOutput& target) : m_target(target) {}
  std::expected<void, QString> begin(const SheetFormat& format) override {
    return m_target.begin(format);
  }
  QPainter& painter() override { return m_target.painter(); }
  QRectF printableArea() const override { return m_target.printableArea(); }
  double resolution() const override { return m_target.resolution(); }
  bool nextSheet() override { return m_target.nextSheet(); }
  std::expected<void, QString> finish() override { return m_target.finish(); }
  QString destination() const override { return m_target.destination(); }

 private:
  // Holds a reference only. The recorder outlives each job, so its recorded sheets can still be
  // checked after the job has destroyed this wrapper.
  SheetOutput& m_target;
};

class PrintJobTest : public ::testing::Test {
 protected:
  // Both sales start with Cliente1 'antes' and both marks 'N', so any change shows which of the
  // two the job wrote to.
  void SetUp() override {
    const auto& principal = shop.store().principal();
    for (const int key : {SaleKey, OtherSaleKey}) {
      Exec(principal,
           QStringLiteral("INSERT INTO Facturas (Codigo, Fecha, Cliente1, Impresa, "
                          "ImpresaA4A5) VALUES (?, '2024-03-01', ?, 'N', 'N')"),
           {key, QStringLiteral("antes")});
    }
    page = CreateDesignPage();
    // The page shows OtherSaleKey while Run passes SaleKey, so a write to the wrong sale would be
    // caught.
    page.at(QStringLiteral("txtCodigo")).text = QString::number(OtherSaleKey);
    page.at(QStringLiteral("txtFecha")).text = QStringLiteral("01/03/2024");
    page.at(QStringLiteral("lbl(1)")).text = QStringLiteral("Fatura simplificada");
    // The apostrophe and the bracketed country in the fourth line let the tests see the name
    // cleaned and the line split.
    const char* client[] = {"501234567", "Ana O'Neill", "Rua Nova 1", "Lisboa (Portugal)"};
    for (int row = 0; row < 4; ++row) {
      page.at(QStringLiteral("txtCliente(%1)").arg(row)).text = QString::fromUtf8(client[row]);
    }
    for (int line = 0; line < 3; ++line) {
      page.grid().lines.setCell(page.grid().lines.appendRow(), LinesGrid::Description,
                                QStringLiteral("Linha %1").arg(line));
    }
    // With "IMPRIMIR EN A4" set the paper is chosen without a question, so the only dialogs
    // counted come from the job itself.
    settings.values.insert(QStringLiteral("IMPRIMIR EN A4"), QStringLiteral("S"));
    run.portugueseMode = true;
  }

  // The key defaults to SaleKey as text; tests pass other text to see how the job treats a key.
  PrintResult Run(const QString& key = QString::number(SaleKey)) {
    // The output factory runs only when the job opens its output. It records the target, makes the
    // recorder refuse the document if refuse is set, and sets output, so a test that still sees
    // nullptr knows the job stopped before opening any output.
    PrintJobContext context{shop.store(),
                            settings,
                            dialogs,
                            run,
                            shop.folder(),
                            shop.folder(),
                            std::nullopt,
                            {},
                            *conversionInUse,
                            picker,
                            {},
                            [this](const PrinterTarget& target) {
                              targets.push_back(target);
                              recorder.refuseDocument = refuse;
                              output = &recorder;
                              return std::make_unique<LentOutput>(recorder);
                            },
                            [] {
                              // The installed-printers query reports a single printer.
                              return InstalledPrinters{{QStringLiteral("Oficina")}, {}};
                            }};
    return PrintJob(page, key, context).run();
  }

  TempShop shop;
  FakeSettings settings;
  FakeDialogs dialogs;
  services::RunSettings run;
  NoPrintJobConversion conversion;
  // Read on every Run, so a derived fixture can point it at another conversion in its SetUp.
  PrintJobConversion* conversionInUse = &conversion;
  NoPrinterPicker picker;
  PageModel page;
  bool refuse = false;
  SheetOutputRecorder recorder;
  SheetOutputRecorder* output = nullptr; // set once the job opens its output
  std::vector<PrinterTarget> targets;
};

} // namespace

// The job wrote to sale SaleKey, not to the sale whose number the page shows. Cliente1 holds the
// first client line, the fourth line is split into Cliente4 and Cliente5 in Portuguese mode, and
// both marks become 'S'.
TEST_F(PrintJobTest, WritesTheClientAndMarksBackToTheSaleItLoadedNotTheShownNumber) {
  const PrintResult result = Run();
  ASSERT_EQ(result.outcome, PrintOutcome::Printed);
  EXPECT_EQ(result.sheets, 1);
  ASSERT_NE(output, nullptr);
  // A4 portrait follows from the A4 setting made in SetUp.
  EXPECT_EQ(output->format->size, PaperSize::A4);
  EXPECT_EQ(output->format->orientation, PaperOrientation::Portrait);

  const QVariantList sale = SaleColumns(shop, SaleKey);
  ASSERT_EQ(sale.size(), 7);
  EXPECT_EQ(sale[0].toString(), QStringLiteral("501234567"));
  EXPECT_EQ(sale[1].toString(), QStringLiteral("Ana ONeill")); // apostrophes removed
  EXPECT_EQ(sale[3].toString(), QStringLiteral("Lisboa"));
  EXPECT_EQ(sale[4].toString(), QStringLiteral("Portugal"));
  EXPECT_EQ(sale[5].toString(), QStringLiteral("S"));
  EXPECT_EQ(sale[6].toString(), QStringLiteral("S"));

  const QVariantList other = SaleColumns(shop, OtherSaleKey);
  ASSERT_EQ(other.size(), 7);
  EXPECT_EQ(other[0].toString(), QStringLiteral("antes"));
  EXPECT_EQ(other[5].toString(), QStringLiteral("N"));
  EXPECT_EQ(other[6].toString(), QStringLiteral("N"));

  const QVariantList client =
      Row(shop.store().data(),
          QStringLiteral("SELECT Libre2, Libre4, Libre5 FROM Clientes WHERE Libre1=?"),
          {QStringLiteral("501234567")});
  // The client row holds the same cleaned name and split lines as the sale.
  EXPECT_EQ(client, (QVariantList{QStringLiteral("Ana ONeill"), QStringLiteral("Lisboa"),
                                  QStringLiteral("Portugal")}));
}

TEST_F(PrintJobTest, ARefusedPrintMarksNothingAndTellsTheOperator) {
  // The refused document leaves the sale unmarked, keeps its old client, stores no client row and
  // ends in a Critical message.
  refuse = true;
  EXPECT_EQ(Run().outcome, PrintOutcome::Failed);
  const QVariantList sale = SaleColumns(shop, SaleKey);
  EXPECT_EQ(sale[0].toString(), QStringLiteral("antes"));
  EXPECT_EQ(sale[5].toString(), QStringLiteral("N"));
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.shown.back().kind, services::MessageKind::Critical);
  EXPECT_TRUE(Row(shop.store().data(), QStringLiteral("SELECT 1 FROM Clientes WHERE Libre1=?"),
                  {QStringLiteral("501234567")})
                  .isEmpty());
}

TEST_F(PrintJobTest, AQrThatCannotBePlacedStopsThePrintBeforeAnySheet) {
  PageElement& qr = page.at(QStringLiteral("picBitmapQR"));
  qr.picture = QImage(200, 200, QImage::Format_RGB32);
  qr.width = 3000;
  qr.height = 3000;
  qr.visible = true;
  // A grid so tall that the QR under it has less than two centimetres of the sheet left.
  page.grid().height += 3200;
  // The job fails before any sheet is recorded, leaves the sale unmarked and names the QR in its
  // Critical message.
  EXPECT_EQ(Run().outcome, PrintOutcome::Failed);
  EXPECT_TRUE(recorder.sheets.empty());
  EXPECT_EQ(SaleColumns(shop, SaleKey)[5].toString(), QStringLiteral("N"));
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.shown.back().kind, services::MessageKind::Critical);
  EXPECT_TRUE(dialogs.shown.back().prompt.contains(QStringLiteral("QR")));
}

TEST_F(PrintJobTest, KeyThatIsNoWholeNumberReachesNoStatement) {
  // A key that is not a whole number fails before the output is opened and before any write, so
  // sale 500 stays unmarked.
  EXPECT_EQ(Run(QStringLiteral("500 OR 1=1")).outcome, PrintOutcome::Failed);
  EXPECT_EQ(output, nullptr);
  EXPECT_EQ(SaleColumns(shop, SaleKey)[5].toString(), QStringLiteral("N"));
}

TEST_F(PrintJobTest, PortugueseSimplifiedInvoiceWithoutClientPrintsForTheFinalConsumer) {
  // Under the title "Fatura simplificada", with all four client lines empty, the job still prints.
  // The sale records "Consumidor Final" as its client, while Clientes gets no row for it.
  for (int row = 0; row < 4; ++row) {
    page.at(QStringLiteral("txtCliente(%1)").arg(row)).text.clear();
  }
  ASSERT_EQ(Run().outcome, PrintOutcome::Printed);
  EXPECT_EQ(SaleColumns(shop, SaleKey)[0].toString(), QStringLiteral("Consumidor Final"));
  EXPECT_TRUE(Row(shop.store().data(), QStringLiteral("SELECT 1 FROM Clientes WHERE Libre1=?"),
                  {QStringLiteral("Consumidor Final")})
                  .isEmpty());
}

TEST_F(PrintJobTest, PortugueseDocumentWithoutClientStopsBeforePrinting) {
  // Title "Fatura" with no first client line stops with StayOpen after exactly one dialog, before
  // any output is opened or the sale is marked.
  page.at(QStringLiteral("lbl(1)")).text = QStringLiteral("Fatura");
  page.at(QStringLiteral("txtCliente(0)")).text.clear();
  EXPECT_EQ(Run().outcome, PrintOutcome::StayOpen);
  EXPECT_EQ(output, nullptr);
  ASSERT_EQ(dialogs.shown.size(), 1U);
  EXPECT_EQ(dialogs.shown[0].prompt,
            QStringLiteral("No se puede imprimir A4/A5 sin indicar datos de cliente final."));
  EXPECT_EQ(SaleColumns(shop, SaleKey)[5].toString(), QStringLiteral("N"));
}

TEST_F(PrintJobTest, SpanishSaleKeepsItsFourthLineWhole) {
  // In Spanish mode the fourth line is stored whole and Cliente5 stays NULL.
  run.portugueseMode = false;
  ASSERT_EQ(Run().outcome, PrintOutcome::Printed);
  const QVariantList sale = SaleColumns(shop, SaleKey);
  EXPECT_EQ(sale[3].toString(), QStringLiteral("Lisboa (Portugal)"));
  EXPECT_TRUE(sale[4].isNull());
  EXPECT_EQ(sale[5].toString(), QStringLiteral("S"));
  EXPECT_EQ(sale[6].toString(), QStringLiteral("N")); // the page-printer mark is Portuguese only
}

TEST_F(PrintJobTest, AskedPrinterNotPickedClosesWithoutPrinting) {
  // With "PEDIR IMPRESORA" set and the fixture's NoPrinterPicker answering, the outcome is Close:
  // no output is opened and the sale stays unmarked.
  settings.values.insert(QStringLiteral("PEDIR IMPRESORA"), QStringLiteral("S"));
  EXPECT_EQ(Run().outcome, PrintOutcome::Close);
  EXPECT_EQ(output, nullptr);
  EXPECT_EQ(SaleColumns(shop, SaleKey)[5].toString(), QStringLiteral("N"));
}

TEST_F(PrintJobTest, NextModeStepsToTheNextPreticketWithoutPrinting) {
  // The sale lists pre-tickets 11 and 12. The print button reads ">>>" and preticket mode is on,
  // so Run steps between pre-tickets rather than printing.
  Exec(shop.store().principal(),
       QStringLiteral("UPDATE Facturas SET Pretickets='11;12' WHERE Codigo=?"), {SaleKey});
  page.at(QStringLiteral("cmdImprimir")).text = QStringLiteral(">>>");
  run.preticketMode = true;
  run.saleCode = QString::number(SaleKey);
  struct Case {
    const char* current;
    PrintOutcome outcome;
    qint64 next;
  } const cases[] = {{"1", PrintOutcome::ShowNext, 2}, {"3", PrintOutcome::StayOpen, 0}};
  for (const Case& c : cases) {
    run.currentPreticket = QLatin1String(c.current);
    // The job is given the code of the pre-ticket shown, as the loaded page has it.
    const PrintResult result = Run(QStringLiteral("11"));
    EXPECT_EQ(result.outcome, c.outcome) << c.current;
    EXPECT_EQ(result.nextNumber, c.next) << c.current;
  }
  // Neither case opened an output.
  EXPECT_EQ(output, nullptr);
}

// Settings decide before questions. With A4 and A5 both set, A4 portrait is chosen unasked, and A5
// with both orientations set gives portrait unasked. A5 alone asks only the orientation, where
// "No" means landscape. With nothing set the size is asked first: "Si" gives A4 portrait with no
// orientation question, and "No" then "Si" gives A5 portrait after two questions.
TEST(PrintJobPaper, SettingsDecideFirstThenTheOperatorsAnswers) {
  struct Case {
    std::vector<const char*> on;
    QStringList answers;
    PaperSize size;
    PaperOrientation orientation;
    int questions;
  } const cases[] = {
      {{"IMPRIMIR EN A4", "IMPRIMIR EN A5"}, {}, PaperSize::A4, PaperOrientation::Portrait, 0},
      {{"IMPRIMIR EN A5", "IMPRIMIR A4/A5 VERTICAL", "IMPRIMIR A4/A5 HORIZONTAL"},
       {},
       PaperSize::A5,
       PaperOrientation::Portrait,
       0},
      {{"IMPRIMIR EN A5"}, {QStringLiteral("No")}, PaperSize::A5, PaperOrientation::Landscape, 1},
      {{}, {QStringLiteral("Si")}, PaperSize::A4, PaperOrientation::Portrait, 1},
      {{},
       {QStringLiteral("No"), QStringLiteral("Si")},
       PaperSize::A5,
       PaperOrientation::Portrait,
       2},
  };
  for (const Case& c : cases) {
    FakeSettings settings;
    for (const char* variable : c.on) {
      settings.values.insert(QString::fromUtf8(variable), QStringLiteral("S"));
    }
    FakeDialogs dialogs;
    dialogs.answers = c.answers;
    const SheetFormat format =
        PrintJob::ChoosePaper(settings, dialogs, [](const QString& text) { return text; });
    EXPECT_EQ(format.size, c.size) << c.answers.join(',').toStdString();
    EXPECT_EQ(format.orientation, c.orientation) << c.answers.join(',').toStdString();
    EXPECT_EQ(static_cast<int>(dialogs.shown.size()), c.questions);
  }
}

TEST(PrintJobPaper, APortugueseOperatorIsAskedInPortuguese) {
  FakeSettings settings;
  FakeDialogs dialogs;
  // Two "No" answers make both questions be asked, and TraducirTexto with true turns the title and
  // prompts into Portuguese.
  dialogs.answers = {QStringLiteral("No"), QStringLiteral("No")};
  PrintJob::ChoosePaper(settings, dialogs,
                        [](const QString& text) { return TraducirTexto(text, true); });
  ASSERT_EQ(dialogs.shown.size(), 2U);
  EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Impressão"));
  EXPECT_EQ(dialogs.shown[0].prompt,
            QStringLiteral("Imprimir em tamanho A4? Caso contrário, imprime-se em A5."));
  EXPECT_EQ(dialogs.shown[1].prompt,
            QStringLiteral("Imprimir em vertical? Caso contrário, imprime-se em horizontal."));
}

namespace {

// Indices: 0 CodigoDeFactura, 1 FechaDeFactura, 2 HoraDeFactura, 3 RSAvd and 4 ImpresaA4A5.
QVariantList FiscalColumns(TempShop& shop, int key) {
  return Row(shop.store().principal(),
             QStringLiteral("SELECT CodigoDeFactura, FechaDeFactura, HoraDeFactura, RSAvd, "
                            "ImpresaA4A5 FROM Facturas WHERE Codigo=?"),
             {key});
}

// A sale of the older numbering, printed through the Portuguese conversion with an in-memory
// signer; the page shows the copy line of a sale never printed on a page printer.
class PortugueseConversionTest : public PrintJobTest {
 protected:
  void SetUp() override {
    PrintJobTest::SetUp();
    // Moves sale SaleKey into the older period with a time and a series. The page is then made to
    // match: title "Venda", a grouped total, a closing line and a visible "Original" copy label.
    // From here on, Run uses the Portuguese conversion.
    Exec(shop.store().principal(),
         QStringLiteral("UPDATE Facturas SET Fecha='2012-03-01', hora='09:00:00', Serie='A' "
                        "WHERE Codigo=?"),
         {SaleKey});
    page.at(QStringLiteral("txtFecha")).text = QStringLiteral("01/03/2012");
    page.at(QStringLiteral("txtHora")).text = QStringLiteral("09:00:00");
    page.at(QStringLiteral("lbl(1)")).text = QStringLiteral("Venda");
    page.at(QStringLiteral("txtTotal")).text = QStringLiteral("1.234,50");
    page.at(QStringLiteral("txtDespedida3")).text = QStringLiteral("Obrigado");
    PageElement& copy = page.at(QStringLiteral("lblOriginalDuplicado"));
    copy.text = QStringLiteral("Original");
    copy.visible = true;
    conversionInUse = &portuguese;
  }

  ConversionRequest request(PageModel& shown, bool toCashSale = true) {
    // Converts sale SaleKey, and the callback counts how often the conversion asks for the amounts
    // to be refilled.
    return {shown, SaleKey, shop.store(), toCashSale, [this](PageModel&) { ++amountRefills; }};
  }

  testing_support::FakeSigner signer;
  // A fixed clock makes the date and time the new document gets known in advance.
  testing_support::FixedClock clock{QDateTime(QDate(2012, 6, 7), QTime(8, 9, 10))};
  PortugueseConversion portuguese{signer, clock, fiscal::NumberingSwitches{}, shop.folder(),
                                  services::RegionalSettings(QLocale(QLocale::Portuguese))};
  int amountRefills = 0;
};

} // namespace

TEST_F(PortugueseConversionTest, APlainSaleIsNumberedSignedAndPrintedAsACashSaleDocument) {
  ASSERT_EQ(Run().outcome, PrintOutcome::Printed);
  // A single signature is made. The stored number is positive, RSAvd holds the signed text wrapped
  // in "SIG(" and ")", and ImpresaA4A5 is 'S'.
  ASSERT_EQ(signer.signedTexts.size(), 1);
  // The total is signed without the locale's grouping, whatever the page shows.
  EXPECT_TRUE(signer.signedTexts[0].contains(QStringLiteral(";1234.50;")))
      << signer.signedTexts[0].toStdString();
  const QVariantList stored = FiscalColumns(shop, SaleKey);
  ASSERT_EQ(stored.size(), 5);
  const QString number = stored[0].toString();
  EXPECT_GT(number.toLongLong(), 0);
  EXPECT_EQ(stored[3].toString(), QStringLiteral("SIG(") + signer.signedTexts[0] + u')');
  EXPECT_EQ(stored[4].toString(), QStringLiteral("S"));
  // The page keeps the document it printed.
  EXPECT_EQ(page.at(QStringLiteral("lbl(1)")).text, QStringLiteral("Venda dinheiro"));
  EXPECT_TRUE(page.at(QStringLiteral("txtCodigo")).text.endsWith(number));
  EXPECT_TRUE(page.at(QStringLiteral("txtFecha")).text.contains(QStringLiteral("07/06/2012")));
  EXPECT_EQ(page.at(QStringLiteral("txtHora")).text, QStringLiteral("08:09:10"));
  EXPECT_EQ(page.at(QStringLiteral("txtDespedida2")).text, CertificationMark(stored[3].toString()));
  EXPECT_TRUE(page.at(QStringLiteral("txtDespedida3")).text.isEmpty());
  EXPECT_EQ(page.at(QStringLiteral("lblOriginalDuplicado")).text, QStringLiteral("Original"));
  EXPECT_TRUE(dialogs.shown.empty());
  // The other sale, whose key the page's number might be, is untouched.
  EXPECT_TRUE(FiscalColumns(shop, OtherSaleKey)[0].isNull());
}

TEST_F(PortugueseConversionTest, ADocumentAlreadyMadeIsShownAsStoredAndNothingIsWritten) {
  // Covers two sales already converted. A numbered cash sale is shown with its stored number and
  // date, and a credit note is shown as "Nota de crédito" with its codigoNC and the sale's own
  // date. Neither case signs anything or writes a fiscal column.
  struct Case {
    const char* columns;
    const char* title;
    const char* number;
    const char* date;
    ConvertedDocument shown;
  } const cases[] = {
      {"CodigoDeFactura=3, FechaDeFactura='2012-03-05', HoraDeFactura='11:12:13', RSAvd='SIG3'",
       "Venda dinheiro", "3", "05/03/2012", ConvertedDocument::StoredCashSale},
      {"CodigoDeFactura=NULL, RSAvd=NULL, codigoNC='77'", "Nota de crédito", "77", "01/03/2012",
       ConvertedDocument::CreditNote},
  };
  for (const Case& c : cases) {
    // Changes pile up: the second case sets CodigoDeFactura and RSAvd back to NULL, so only the
    // credit note number remains.
    Exec(shop.store().principal(),
         QStringLiteral("UPDATE Facturas SET %1 WHERE Codigo=?").arg(QLatin1String(c.columns)),
         {SaleKey});
    const QVariantList before = FiscalColumns(shop, SaleKey);
    PageModel shown = page;
    const auto converted = portuguese.convert(request(shown));
    ASSERT_TRUE(converted.has_value()) << c.title;
    EXPECT_EQ(*converted, c.shown);
    EXPECT_EQ(shown.at(QStringLiteral("lbl(1)")).text, QString::fromUtf8(c.title));
    EXPECT_EQ(shown.at(QStringLiteral("txtCodigo")).text, QLatin1String(c.number));
    EXPECT_EQ(shown.at(QStringLiteral("txtFecha")).text, QLatin1String(c.date));
    EXPECT_TRUE(signer.signedTexts.isEmpty()) << c.title;
    QVariantList after = FiscalColumns(shop, SaleKey);
    // Only the original's mark may change: this run claimed it.
    after[4] = before[4];
    EXPECT_EQ(after, before) << c.title;
    // Give the claim back so the next case starts from an unprinted sale.
    portuguese.printingFailed(shop.store());
  }
  // Refilled once per convert call, stored documents included.
  EXPECT_EQ(amountRefills, 2);
}

TEST_F(PortugueseConversionTest, ASigningFailureWritesNothingAndPrintsTheSaleAsLoaded) {
  // The fake signer now answers every text with an error.
  signer.answer = [](const QString&) -> std::expected<QString, QString> {
    return std::unexpected(QStringLiteral("no answer"));
  };
  // The print still goes ahead with the sale as loaded, after a Critical message whose prompt
  // starts with the error code.
  ASSERT_EQ(Run().outcome, PrintOutcome::Printed);
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.shown[0].kind, services::MessageKind::Critical);
  EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("CAJORA PT"));
  EXPECT_TRUE(dialogs.shown[0].prompt.startsWith(QStringLiteral("Ocorreu o erro (123). ")));
  // Neither a number nor a signature is stored, and the page keeps its title, date, time and
  // closing line.
  const QVariantList stored = FiscalColumns(shop, SaleKey);
  EXPECT_TRUE(stored[0].isNull());
  EXPECT_TRUE(stored[3].isNull());
  EXPECT_EQ(page.at(QStringLiteral("lbl(1)")).text, QStringLiteral("Venda"));
  EXPECT_EQ(page.at(QStringLiteral("txtFecha")).text, QStringLiteral("01/03/2012"));
  EXPECT_EQ(page.at(QStringLiteral("txtHora")).text, QStringLiteral("09:00:00"));
  EXPECT_EQ(page.at(QStringLiteral("txtDespedida3")).text, QStringLiteral("Obrigado"));
}

TEST_F(PortugueseConversionTest, OnlyOneRunPrintsTheOriginalAndAFailedPrintGivesItBack) {
  // Another terminal's run claims the original first.
  testing_support::FakeSigner otherSigner;
  // A second conversion over the same shop, as another terminal would have, converts first and so
  // claims the original.
  PortugueseConversion otherTerminal{otherSigner, clock, fiscal::NumberingSwitches{},
                                     shop.folder()};
  PageModel otherPage = page;
  ASSERT_TRUE(otherTerminal.convert(request(otherPage)).has_value());
  EXPECT_EQ(otherPage.at(QStringLiteral("lblOriginalDuplicado")).text, QStringLiteral("Original"));
  ASSERT_EQ(Run().outcome, PrintOutcome::Printed);
  // This run finds the original taken and prints the second copy instead.
  EXPECT_EQ(page.at(QStringLiteral("lblOriginalDuplicado")).text, QStringLiteral("Segunda Via"));

  // The other terminal's printer then refuses: its claim goes back for the next print.
  otherTerminal.printingFailed(shop.store());
  // Undoes this run's own successful mark, so the refused print below starts from an unmarked
  // sale.
  Exec(shop.store().principal(),
       QStringLiteral("UPDATE Facturas SET ImpresaA4A5='N' WHERE Codigo=?"), {SaleKey});
  page.at(QStringLiteral("lblOriginalDuplicado")).text = QStringLiteral("Original");
  refuse = true;
  EXPECT_EQ(Run().outcome, PrintOutcome::Failed);
  // The refused print gives the claim back, so the mark is 'N' again.
  EXPECT_EQ(FiscalColumns(shop, SaleKey)[4].toString(), QStringLiteral("N"));
}

TEST_F(PortugueseConversionTest, WithoutTheSignerLockOnlyADocumentToSignIsTold) {
  // A folder that does not exist, with a 50 ms wait, so the signer lock can never be taken.
  PortugueseConversion locked{signer,
                              clock,
                              fiscal::NumberingSwitches{},
                              shop.path(QStringLiteral("no-such-folder")),
                              services::RegionalSettings(),
                              std::chrono::milliseconds(50)};
  conversionInUse = &locked;
  // A certified document has nothing to sign: it prints as loaded, without a word.
  page.at(QStringLiteral("txtFecha")).text = QStringLiteral("01/03/2024");
  ASSERT_EQ(Run().outcome, PrintOutcome::Printed);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(page.at(QStringLiteral("lblOriginalDuplicado")).text, QStringLiteral("Original"));

  // Back in the older period the document needs signing. It still prints, with one error message,
  // nothing signed and no number stored.
  page.at(QStringLiteral("txtFecha")).text = QStringLiteral("01/03/2012");
  ASSERT_EQ(Run().outcome, PrintOutcome::Printed);
  ASSERT_EQ(dialogs.shown.size(), 1U);
  EXPECT_TRUE(dialogs.shown[0].prompt.startsWith(QStringLiteral("Ocorreu o erro (123). ")));
  EXPECT_TRUE(FiscalColumns(shop, SaleKey)[0].isNull());
  EXPECT_TRUE(signer.signedTexts.isEmpty());
}
