#include "invoice/form/InvoiceController.h"
#include "invoice/form/PrintJobPrinting.h"
#include "invoice/page/PageJson.h"
#include "invoice/print/PrintJobConversion.h"
#include "invoice/print/PrinterPicker.h"

#include "invoice/page/StoreSettings.h"
#include "invoice/print/InvoicePrinting.h"
#include "services/store/ConfigStore.h"
#include "services/store/SettingsCatalogue.h"
#include "support/FakeDialogs.h"
#include "support/InvoiceFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLocale>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using namespace invoice;
using testing_support::InvoiceFixturePath;

namespace {

class RecordingPrinting : public InvoicePrinting {
 public:
  PrintResult result;
  int runs = 0;
  QString clientLineSeen;

  PrintResult print(PageModel& page, const Sale&) override {
    ++runs;
    clientLineSeen = page.at(QStringLiteral("txtCliente(1)")).text;
    return result;
  }
};

// The client entry form as an operator who accepts `answer` (or closes it when there is none).
class ScriptedClientEntry : public ClientEntry {
 public:
  std::optional<ClientEntryAnswer> answer;
  std::vector<ClientEntryBoxes> asked;

  std::optional<ClientEntryAnswer> ask(const ClientEntryBoxes& boxes) override {
    asked.push_back(boxes);
    return answer;
  }
};

class InvoiceControllerTest : public testing::Test {
 protected:
  InvoiceControllerTest() {
    fixture.applyFile(InvoiceFixturePath(QStringLiteral("shop.sql")));
    fixture.applyFile(InvoiceFixturePath(QStringLiteral("spanish.sql")));
  }

  static services::RunSettings SaleRun(const char* code, const char* series = "") {
    services::RunSettings run;
    run.keyMode = QStringLiteral("4");
    run.saleCode = QLatin1String(code);
    run.saleSeries = QLatin1String(series);
    return run;
  }

  InvoiceController& open(const services::RunSettings& run) {
    settings = std::make_unique<StoreSettings>(fixture.store());
    controller = std::make_unique<InvoiceController>(
        InvoiceEnvironment{fixture.store(), *settings, dialogs, run, fixture.folder(),
                           fixture.folder(),
                           services::RegionalSettings(QLocale(QLocale::Spanish, QLocale::Spain))},
        InvoiceForms{clientEntry, printerPicker, conversion});
    return *controller;
  }

  QString profileSetting(const char* variable) {
    return services::GetConfigValue(fixture.store().profile(),
                                    QStringLiteral("PERSONALIZACIÓN GENERAL"),
                                    QLatin1String(variable));
  }

  QString text(const char* name) const { return controller->page().at(QLatin1String(name)).text; }

  testing_support::InvoiceFixture fixture;
  testing_support::FakeDialogs dialogs;
  ScriptedClientEntry clientEntry;
  NoPrinterPicker printerPicker;
  NoPrintJobConversion conversion;
  std::unique_ptr<StoreSettings> settings;
  std::unique_ptr<InvoiceController> controller;
};

} // namespace

TEST_F(InvoiceControllerTest, LoadsTheSaleWithCaptionsFootTextsAndBoldBlocks) {
  fixture.apply(QStringLiteral(
      "INSERT INTO Config (Grupo, Variable, Valor) VALUES ('PERSONALIZACIÓN GENERAL', "
      "'DESPEDIDA A4A5 1', 'Eskerrik asko');\n"
      "INSERT INTO Config (Grupo, Variable, Valor) VALUES ('PERSONALIZACIÓN GENERAL', "
      "'A4/A5 TOTAL', 'GUZTIRA');\n"));
  for (const char* name : {"cFPA4A5.ocx", "cGetFocoA4A5.ocx"}) {
    QFile marker(QDir(fixture.folder()).filePath(QLatin1String(name)));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  }

  InvoiceController& invoice = open(SaleRun("125", "A"));
  const PageModel* loadedPage = nullptr;
  invoice.onPageLoaded([&](const PageModel& page) { loadedPage = &page; });
  ASSERT_TRUE(invoice.load());

  EXPECT_EQ(loadedPage, &invoice.page());
  EXPECT_TRUE(invoice.sale().found);
  EXPECT_EQ(text("txtTotal"), QStringLiteral("17,50"));
  EXPECT_EQ(text("lbl(14)"), QStringLiteral("GUZTIRA"));
  EXPECT_EQ(text("txtDespedida1"), QStringLiteral("Eskerrik asko"));
  EXPECT_EQ(text("txtDespedidaDetalles"), QStringLiteral("Pagado en EFECTIVO"));
  EXPECT_TRUE(invoice.page().at(QStringLiteral("txtCliente(0)")).font.bold);
  EXPECT_FALSE(invoice.page().at(QStringLiteral("cmdImprimirT")).visible);
  EXPECT_EQ(invoice.windowTitle(), QStringLiteral("A4A5_125"));
  // The shop's marker asks for the window to be pulled to the front once shown.
  EXPECT_TRUE(invoice.activate().bringToFront);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(InvoiceControllerTest, ASaleThatIsNotThereIsToldAndTheFormDoesNotOpen) {
  for (const char* code : {"999", "125 OR 1=1"}) {
    dialogs = {};
    InvoiceController& invoice = open(SaleRun(code));
    const auto loaded = invoice.load();
    ASSERT_FALSE(loaded) << code;
    EXPECT_NE(loaded.error().kind, SaleLoadError::Kind::Store);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].prompt, QStringLiteral("No existe el ticket indicado."));
  }
}

TEST_F(InvoiceControllerTest, AStoreWithoutTheSalesTableHasNoSuchSale) {
  fixture.apply(QStringLiteral("DROP TABLE Facturas;\n"));
  const struct {
    bool portuguese;
    const char* prompt;
  } cases[] = {{false, "No existe el ticket indicado."}, {true, "Não existe o ticket indicado."}};
  for (const auto& c : cases) {
    dialogs = {};
    services::RunSettings run = SaleRun("125");
    run.portugueseMode = c.portuguese;
    const auto loaded = open(run).load();
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().kind, SaleLoadError::Kind::NotFound);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, services::MessageKind::Information);
    EXPECT_EQ(dialogs.shown[0].prompt, QString::fromUtf8(c.prompt));
  }
}

TEST_F(InvoiceControllerTest, AStoreThatCannotAnswerIsNotTakenForAMissingSale) {
  fixture.apply(QStringLiteral("DROP TABLE FacturasLin;\n"));
  InvoiceController& invoice = open(SaleRun("125"));
  const auto loaded = invoice.load();
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error().kind, SaleLoadError::Kind::Store);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, services::MessageKind::Critical);
  EXPECT_TRUE(dialogs.shown[0].prompt.startsWith(QStringLiteral("No se pudo leer la venta.")));
  EXPECT_TRUE(dialogs.shown[0].prompt.contains(QStringLiteral("FacturasLin")))
      << dialogs.shown[0].prompt.toStdString();
}

TEST_F(InvoiceControllerTest, TheGridOffsetIsKeptAcrossRunsInWholeSteps) {
  InvoiceController& first = open(SaleRun("125"));
  ASSERT_TRUE(first.load());
  first.activate();
  first.moveBoundaryDown();
  first.moveBoundaryDown();
  EXPECT_EQ(first.page().grid().top, 2220);
  EXPECT_EQ(first.close(), FormAction::Close);
  EXPECT_EQ(profileSetting("TOP GRID"), QStringLiteral("240"));

  InvoiceController& second = open(SaleRun("125"));
  ASSERT_TRUE(second.load());
  EXPECT_EQ(second.page().grid().top, 1980); // replayed on activation, not at load
  second.activate();
  EXPECT_EQ(second.page().grid().top, 2220);
  EXPECT_EQ(second.page().at(QStringLiteral("txtCliente(0)")).top, 360 + 240);
  second.activate(); // later activations do not move it again
  EXPECT_EQ(second.page().grid().top, 2220);
}

TEST_F(InvoiceControllerTest, AHiddenButton1LeavesTheSavedOffsetAlone) {
  services::SetConfigValue(fixture.store().profile(), QStringLiteral("PERSONALIZACIÓN GENERAL"),
                           QStringLiteral("TOP GRID"), QStringLiteral("360"));
  InvoiceController& invoice = open(SaleRun("125"));
  ASSERT_TRUE(invoice.load());
  invoice.activate();
  invoice.page().at(QStringLiteral("Button1")).visible = false;
  invoice.moveBoundaryUp();
  invoice.close();
  EXPECT_EQ(profileSetting("TOP GRID"), QStringLiteral("360"));
}

TEST_F(InvoiceControllerTest, ClosingLeavesOneFlagLineForThePointOfSale) {
  InvoiceController& invoice = open(SaleRun("125", "A"));
  ASSERT_TRUE(invoice.load());
  invoice.close();
  invoice.close();
  QFile flag(QDir(fixture.folder()).filePath(QStringLiteral("a4_125A.flag")));
  ASSERT_TRUE(flag.open(QIODevice::ReadOnly));
  EXPECT_EQ(flag.readAll(), QByteArray("-\r\n"));
  EXPECT_TRUE(invoice.isClosed());
  EXPECT_FALSE(invoice.isClientEditable(0));
}

TEST_F(InvoiceControllerTest, ClientLinesAreEditableOnlyWhenTheBoxIsOpen) {
  InvoiceController& live = open(SaleRun("125"));
  ASSERT_TRUE(live.load());
  EXPECT_TRUE(live.isClientEditable(1));
  live.setClientLine(1, QStringLiteral("Miren Agirre"));
  EXPECT_EQ(text("txtCliente(1)"), QStringLiteral("Miren Agirre"));
  EXPECT_FALSE(live.isClientEditable(4));

  fixture.applyFile(InvoiceFixturePath(QStringLiteral("browsing.sql")));
  services::RunSettings run = SaleRun("300");
  run.archivedVersionMode = true;
  run.currentVersion = QStringLiteral("2");
  InvoiceController& archived = open(run);
  ASSERT_TRUE(archived.load());
  EXPECT_FALSE(archived.isClientEditable(1));
  archived.setClientLine(1, QStringLiteral("changed"));
  EXPECT_NE(text("txtCliente(1)"), QStringLiteral("changed"));
}

TEST_F(InvoiceControllerTest, ThePrintButtonRunsTheJobOnThePageAsEdited) {
  RecordingPrinting printing;
  InvoiceController& invoice = open(SaleRun("125"));
  ASSERT_TRUE(invoice.load());
  EXPECT_EQ(invoice.print(), FormAction::Stay); // no job set: nothing happens
  invoice.setPrinting(&printing);
  invoice.setClientLine(1, QStringLiteral("Miren Agirre"));

  printing.result.outcome = PrintOutcome::Failed;
  EXPECT_EQ(invoice.print(), FormAction::Stay);
  printing.result.outcome = PrintOutcome::Printed;
  EXPECT_EQ(invoice.print(), FormAction::Close);
  EXPECT_EQ(printing.clientLineSeen, QStringLiteral("Miren Agirre"));
  EXPECT_TRUE(invoice.isClosed());
  EXPECT_EQ(invoice.print(), FormAction::Stay); // a closed form prints no more
  EXPECT_EQ(printing.runs, 2);
  // The job closes the form itself: the point-of-sale program's flag is the close button's.
  EXPECT_TRUE(QDir(fixture.folder()).entryList({QStringLiteral("*.flag")}).isEmpty());
}

// The print job prepares its page for paper (buttons hidden, A4 foot, frames, layout files): the
// window keeps showing the page the operator had, whatever the job's end.
TEST_F(InvoiceControllerTest, PrintingLeavesTheScreenPageAsItWas) {
  const struct {
    const char* name;
    std::optional<QString> pdfFile; // none: the printer the operator picks
    PrintOutcome outcome;
  } cases[] = {
      {"the PDF cannot be written", QStringLiteral("/nonexistent-folder/out.pdf"),
       PrintOutcome::Failed},
      {"no printer picked", std::nullopt, PrintOutcome::Close},
      {"printed", fixture.folder() + QStringLiteral("/out.pdf"), PrintOutcome::Printed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InvoiceController& invoice = open(SaleRun("125"));
    settings->write(services::settings::AskPrinter, QStringLiteral("S"));
    ASSERT_TRUE(invoice.load());
    invoice.setClientLine(1, QStringLiteral("Miren Agirre"));
    const QByteArray before = QJsonDocument(PageJson(invoice.page())).toJson();
    PrintJobPrinting printing(invoice, fixture.folder(), c.pdfFile);
    invoice.setPrinting(&printing);
    invoice.print();
    ASSERT_TRUE(invoice.lastPrint());
    EXPECT_EQ(invoice.lastPrint()->outcome, c.outcome);
    EXPECT_EQ(QJsonDocument(PageJson(invoice.page())).toJson(), before);
  }
}

TEST_F(InvoiceControllerTest, BrowsingStepsBetweenVersionsAndStopsAtTheFirst) {
  fixture.applyFile(InvoiceFixturePath(QStringLiteral("browsing.sql")));
  RecordingPrinting printing;
  services::RunSettings run = SaleRun("300");
  run.archivedVersionMode = true;
  run.currentVersion = QStringLiteral("1");
  InvoiceController& invoice = open(run);
  invoice.setPrinting(&printing);
  ASSERT_TRUE(invoice.load());
  EXPECT_EQ(text("txtCliente(0)"), QStringLiteral("first version"));
  EXPECT_EQ(invoice.previous(), FormAction::Stay); // "<<<" on the first version

  printing.result = {PrintOutcome::ShowNext, 2, 0, {}};
  EXPECT_EQ(invoice.print(), FormAction::Reload);
  EXPECT_EQ(text("txtCliente(0)"), QStringLiteral("second version"));
  EXPECT_EQ(text("lblVersion"), QStringLiteral("2"));
  EXPECT_FALSE(invoice.isClosed());

  EXPECT_EQ(invoice.previous(), FormAction::Reload);
  EXPECT_EQ(text("txtCliente(0)"), QStringLiteral("first version"));
}

// The browsing buttons step the form's own number: the run's settings stay what the command line
// said, and the print job is told the document on screen.
TEST_F(InvoiceControllerTest, BrowsingLeavesTheCommandLineSettingsAlone) {
  fixture.applyFile(InvoiceFixturePath(QStringLiteral("browsing.sql")));
  RecordingPrinting printing;
  services::RunSettings run = SaleRun("300");
  run.archivedVersionMode = true;
  run.currentVersion = QStringLiteral("1");
  run.currentPreticket = QStringLiteral("4");
  InvoiceController& invoice = open(run);
  invoice.setPrinting(&printing);
  ASSERT_TRUE(invoice.load());
  printing.result = {PrintOutcome::ShowNext, 2, 0, {}};
  ASSERT_EQ(invoice.print(), FormAction::Reload);
  EXPECT_EQ(invoice.documentRun().currentVersion, QStringLiteral("2"));
  EXPECT_EQ(invoice.close(), FormAction::Close);

  const services::RunSettings& after = invoice.environment().run;
  EXPECT_EQ(after.currentVersion, QStringLiteral("1"));
  EXPECT_EQ(after.currentPreticket, QStringLiteral("4"));
  EXPECT_TRUE(after.archivedVersionMode);
  EXPECT_FALSE(after.preticketMode);
}

TEST_F(InvoiceControllerTest, TicketBaiActivationShowsTheSignatureOrClosesOnNo) {
  fixture.applyFile(InvoiceFixturePath(QStringLiteral("ticketbai.sql")));
  services::RunSettings run = SaleRun("400", "TB");
  run.ticketBaiClient = true;

  // Signed, but the point-of-sale program left no QR picture: "No" closes the form.
  InvoiceController& refused = open(run);
  ASSERT_TRUE(refused.load());
  dialogs.answers = {QStringLiteral("No")};
  EXPECT_EQ(refused.activate().action, FormAction::Close);
  EXPECT_TRUE(refused.isClosed());

  // With its picture the identifier shows and nothing is asked.
  ASSERT_TRUE(QDir(fixture.folder()).mkpath(QStringLiteral("TB400")));
  QImage qr(60, 60, QImage::Format_RGB32);
  qr.fill(Qt::white);
  ASSERT_TRUE(qr.save(QDir(fixture.folder()).filePath(QStringLiteral("TB400/TB400.jpg")), "JPG"));
  dialogs = {};
  InvoiceController& signedSale = open(run);
  ASSERT_TRUE(signedSale.load());
  const Activation activation = signedSale.activate();
  EXPECT_EQ(activation.action, FormAction::Stay);
  EXPECT_FALSE(activation.bringToFront);
  EXPECT_EQ(text("lblFirma"), QStringLiteral("TBAI-B98765432-010624-ABC"));
  EXPECT_TRUE(signedSale.page().at(QStringLiteral("lblFirma")).visible);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(signedSale.windowTitle(), QStringLiteral("A4A5_400"));
}

namespace {

services::RunSettings PortugueseRun(const char* code) {
  services::RunSettings run;
  run.keyMode = QStringLiteral("4");
  run.saleCode = QLatin1String(code);
  run.portugueseMode = true;
  return run;
}

} // namespace

TEST_F(InvoiceControllerTest, TheDocumentLabelStepsOnlyThroughAnOlderPortugueseSale) {
  fixture.applyFile(InvoiceFixturePath(QStringLiteral("portuguese.sql")));
  fixture.apply(QStringLiteral("UPDATE Facturas SET codigoT='15' WHERE Codigo=201;\n"));
  InvoiceController& older = open(PortugueseRun("201"));
  ASSERT_TRUE(older.load());
  EXPECT_TRUE(older.switchDocument());
  EXPECT_EQ(text("lbl(1)"), QStringLiteral("Ticket"));
  EXPECT_EQ(text("txtCodigo"), QStringLiteral("15"));
  EXPECT_TRUE(older.switchDocument()); // no other document: back to the sale
  EXPECT_EQ(text("lbl(1)"), QStringLiteral("Venda"));

  InvoiceController& certified = open(PortugueseRun("202"));
  ASSERT_TRUE(certified.load());
  const QString label = text("lbl(1)");
  EXPECT_FALSE(certified.switchDocument());
  EXPECT_EQ(text("lbl(1)"), label);
}

TEST_F(InvoiceControllerTest, LeavingTheFirstClientBoxRecallsAKnownClientUnlessTheBoxIsLocked) {
  fixture.applyFile(InvoiceFixturePath(QStringLiteral("portuguese.sql")));
  fixture.apply(QStringLiteral(
      "INSERT INTO Facturas (Codigo, Serie, Fecha, Cliente1, Cliente2, Cliente3, Cliente4) "
      "VALUES (210, 'P', '2014-01-01', '509999990', 'Ana Costa', 'Rua Nova 2', 'Faro');\n"));
  InvoiceController& invoice = open(PortugueseRun("201"));
  ASSERT_TRUE(invoice.load());
  invoice.setClientLine(0, QStringLiteral("509999990"));
  EXPECT_FALSE(invoice.leaveClientBox(1)); // only the first box recalls
  EXPECT_TRUE(invoice.leaveClientBox(0));
  EXPECT_EQ(text("txtCliente(1)"), QStringLiteral("Ana Costa"));
  EXPECT_EQ(text("txtCliente(2)"), QStringLiteral("Rua Nova 2"));

  InvoiceController& cancelled = open(PortugueseRun("204"));
  ASSERT_TRUE(cancelled.load());
  ASSERT_FALSE(cancelled.isClientEditable(0));
  const QString second = text("txtCliente(1)");
  EXPECT_FALSE(cancelled.leaveClientBox(0));
  EXPECT_EQ(text("txtCliente(1)"), second);
}

TEST_F(InvoiceControllerTest, TheClientButtonHandsTheBoxesToTheClientEntryForm) {
  fixture.applyFile(InvoiceFixturePath(QStringLiteral("portuguese.sql")));
  InvoiceController& invoice = open(PortugueseRun("201"));
  ASSERT_TRUE(invoice.load());
  EXPECT_EQ(invoice.pressClientButton(), ClientButtonOutcome::Cancelled);
  ASSERT_EQ(clientEntry.asked.size(), 1U);
  EXPECT_EQ(clientEntry.asked[0].lines[1], QStringLiteral("Maria Silva"));

  clientEntry.answer = ClientEntryAnswer{
      {QStringLiteral("509999990"), QStringLiteral("Rui Sousa"), QStringLiteral("Rua 1")},
      QStringLiteral("Porto·|·PT")};
  EXPECT_EQ(invoice.pressClientButton(), ClientButtonOutcome::Accepted);
  EXPECT_EQ(text("txtCliente(1)"), QStringLiteral("Rui Sousa"));
  EXPECT_EQ(text("txtCliente(3)"), QStringLiteral("Porto (PT)"));
}
