/*
 * Runs InvoiceController::printTicket on Spanish and Portuguese sales from the fixture, with a
 * Portuguese conversion that signs through FakeSigner at a fixed clock time. Each test opens one
 * sale with open(), which also builds the store settings and controller, may edit client boxes in
 * the page model, prints, then reads seven columns of that sale's Facturas row through columns()
 * to see what was stored. The recorded signed texts, the dialogs shown and the flag files in the
 * folder show what else the command did.
 */
#include "invoice/form/InvoiceController.h"
#include "invoice/form/NoClientEntry.h"
#include "invoice/page/StoreSettings.h"
#include "invoice/print/PortugueseConversion.h"
#include "invoice/print/PrinterPicker.h"

#include "support/FakeDialogs.h"
#include "support/FakeSigner.h"
#include "support/FixedClock.h"
#include "support/InvoiceFixture.h"

#include <QDir>
#include <QLocale>
#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

using namespace invoice;
using testing_support::InvoiceFixturePath;

namespace {

// Sale 205 is a cancelled Portuguese sale of 2012.
const QString CancelledOlderSale = QStringLiteral(
    "INSERT INTO Facturas (Codigo, Serie, Fecha, hora, TipoCobro, Vendedor, Total, Abonado, "
    "Cliente1, Cliente4) VALUES (205, 'P', '2012-10-01', '10:00:00', '_ANULADA', 'V1', 0, 0, "
    "'501234567', 'Braga');\n");

// Read in this order by columns(); index 4, RSAvd, holds the signature.
const QString Columns =
    QStringLiteral("Cliente1, Cliente4, Cliente5, CodigoDeFactura, RSAvd, Impresa, ImpresaA4A5");

class TicketCommandTest : public testing::Test {
 protected:
  // Sale 205 is added on top of the three files, so every test can open it.
  TicketCommandTest() {
    fixture.applyFile(InvoiceFixturePath(QStringLiteral("shop.sql")));
    fixture.applyFile(InvoiceFixturePath(QStringLiteral("spanish.sql")));
    fixture.applyFile(InvoiceFixturePath(QStringLiteral("portuguese.sql")));
    fixture.apply(CancelledOlderSale);
  }

  // stopAfterClient is read here, so a test must set it before calling open; the stop value "X" is
  // set only when it is on.
  InvoiceController& open(const char* code, bool portuguese) {
    services::RunSettings run;
    run.keyMode = QStringLiteral("4");
    run.saleCode = QLatin1String(code);
    run.portugueseMode = portuguese;
    run.ticketStopsAfterClient = stopAfterClient;
    run.ticketStopValue = stopAfterClient ? QStringLiteral("X") : QString();
    settings = std::make_unique<StoreSettings>(fixture.store());
    controller = std::make_unique<InvoiceController>(
        InvoiceEnvironment{fixture.store(), *settings, dialogs, run, fixture.folder(),
                           fixture.folder(),
                           services::RegionalSettings(QLocale(QLocale::Spanish, QLocale::Spain))},
        InvoiceForms{clientEntry, printerPicker, conversion});
    EXPECT_TRUE(controller->load());
    return *controller;
  }

  // The sale's columns as texts, "null" for a Null.
  QStringList columns(int key) {
    // Returns an empty list if the query fails or no row has this key; the tests then fail their
    // size or index checks.
    QSqlQuery query(fixture.store().principal().database());
    query.prepare(QStringLiteral("SELECT %1 FROM Facturas WHERE Codigo=?").arg(Columns));
    query.addBindValue(key);
    QStringList texts;
    if (query.exec() && query.next()) {
      // A Null column becomes "null" while an empty text stays "", so the two cases stay apart in
      // comparisons.
      for (int column = 0; column < 7; ++column) {
        texts << (query.value(column).isNull() ? QStringLiteral("null")
                                               : query.value(column).toString());
      }
    }
    return texts;
  }

  void setClient(int row, const char* text) {
    // Writes straight into the page model, not through a widget.
    controller->page().at(ArrayElementName(QStringLiteral("txtCliente"), row)).text =
        QString::fromUtf8(text);
  }

  bool anyFlagFile() const {
    return !QDir(fixture.folder()).entryList({QStringLiteral("*.flag")}).isEmpty();
  }

  testing_support::InvoiceFixture fixture;
  testing_support::FakeDialogs dialogs;
  testing_support::FakeSigner signer;
  testing_support::FixedClock clock{QDateTime(QDate(2012, 12, 1), QTime(9, 30, 0))};
  NoClientEntry clientEntry;
  NoPrinterPicker printerPicker;
  // Declared after fixture, signer and clock, which it is built from, so those are constructed
  // first.
  PortugueseConversion conversion{signer, clock, fiscal::NumberingSwitches{}, fixture.folder()};
  bool stopAfterClient = false;
  std::unique_ptr<StoreSettings> settings;
  std::unique_ptr<InvoiceController> controller;
};

} // namespace

TEST_F(TicketCommandTest, HandsTheSaleBackInEachMode) {
  struct Case {
    const char* code;
    bool portuguese;
    const char* fourthBox;
    // Cliente1, Cliente4, Cliente5, CodigoDeFactura, Impresa, ImpresaA4A5 ("" for RSAvd).
    QStringList expected;
    bool signs;
    FormAction action;
  } const cases[] = {
      {"125",
       false,
       "Bilbao (Bizkaia)",
       {"509", "Bilbao (Bizkaia)", "null", "77", "S", "null"},
       false,
       FormAction::Stay},
      // An older Portuguese sale becomes a cash-sale document and loses its fourth line.
      {"201", true, "Lisboa (PT)", {"509", "", "PT", "1", "S", "S"}, true, FormAction::Close},
      {"202",
       true,
       "Porto (PT)",
       {"509", "Porto", "PT", "4001", "S", "S"},
       false,
       FormAction::Close},
      // A cancelled sale keeps its client and is never numbered.
      {"205",
       true,
       "ANULADA",
       {"501234567", "Braga", "null", "null", "S", "S"},
       false,
       FormAction::Close},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Cleared per case so the count checks only this sale's signing.
    signer.signedTexts.clear();
    InvoiceController& invoice = open(c.code, c.portuguese);
    // The cancelled sale's boxes are left as loaded, so its stored client must stay the inserted
    // 501234567 and Braga.
    const bool cancelled = QLatin1String(c.fourthBox) == QLatin1String("ANULADA");
    if (!cancelled) {
      setClient(0, "509");
      setClient(3, c.fourthBox);
    }
    const QString shownTitle = invoice.page().at(QStringLiteral("lbl(1)")).text;
    const QString shownNumber = invoice.page().at(QStringLiteral("txtCodigo")).text;

    // The Spanish sale stays on the form; the Portuguese ones ask to close.
    EXPECT_EQ(invoice.printTicket(), c.action);
    ASSERT_TRUE(invoice.lastTicket().has_value());
    EXPECT_EQ(*invoice.lastTicket(), TicketOutcome::HandedBack);
    QStringList stored = columns(QString::fromLatin1(c.code).toInt());
    ASSERT_EQ(stored.size(), 7);
    // Removing RSAvd leaves six texts in the order of the cases' expected lists.
    const QString signature = stored.takeAt(4);
    EXPECT_EQ(stored, c.expected);
    EXPECT_EQ(signer.signedTexts.size(), c.signs ? 1 : 0);
    if (c.signs) {
      // The stored signature must be the signer's answer for the one signed text, which by this
      // check is wrapped as SIG( and ).
      EXPECT_EQ(signature, QStringLiteral("SIG(") + signer.signedTexts[0] + u')');
    }
    // The screen keeps the sale; the hand-back names it by its own key.
    EXPECT_EQ(invoice.page().at(QStringLiteral("lbl(1)")).text, shownTitle);
    EXPECT_EQ(invoice.page().at(QStringLiteral("txtCodigo")).text, shownNumber);
    EXPECT_EQ(invoice.environment().run.saleCode, QLatin1String(c.code));
  }
  // No case may show a dialog.
  EXPECT_TRUE(dialogs.shown.empty());
  // Handing back is no closing: the point-of-sale program's flag comes from the close button.
  EXPECT_FALSE(anyFlagFile());
}

TEST_F(TicketCommandTest, StopsAfterTheClientWhenTheCommandLineSaysSo) {
  stopAfterClient = true;
  InvoiceController& invoice = open("201", true);
  setClient(0, "509");
  EXPECT_EQ(invoice.printTicket(), FormAction::Stay);
  EXPECT_EQ(*invoice.lastTicket(), TicketOutcome::ClientOnly);
  const QStringList stored = columns(201);
  EXPECT_EQ(stored[0], QStringLiteral("509"));
  // CodigoDeFactura is "1", yet Impresa (index 5) stays Null, so the stop comes after numbering
  // and before the mark.
  EXPECT_EQ(stored[3], QStringLiteral("1")); // numbered before the stop
  EXPECT_EQ(stored[5], QStringLiteral("null"));
}

TEST_F(TicketCommandTest, ASigningFailureStopsBeforeTheMarks) {
  // Every signing request fails with this error text.
  signer.answer = [](const QString&) -> std::expected<QString, QString> {
    return std::unexpected(QStringLiteral("silent signer"));
  };
  InvoiceController& invoice = open("201", true);
  EXPECT_EQ(invoice.printTicket(), FormAction::Stay);
  EXPECT_EQ(*invoice.lastTicket(), TicketOutcome::Failed);
  ASSERT_EQ(dialogs.shown.size(), 1U);
  // The one dialog must carry this title and a prompt beginning with the error code 123.
  EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("CAJORA PT"));
  EXPECT_TRUE(dialogs.shown[0].prompt.startsWith(QStringLiteral("Ocorreu o erro (123). ")));
  const QStringList stored = columns(201);
  // CodigoDeFactura, RSAvd and Impresa keep their fixture values, so nothing is stored once
  // signing fails.
  EXPECT_EQ(stored[3], QStringLiteral("null"));
  EXPECT_EQ(stored[4], QString()); // the signature as the fixture has it
  EXPECT_EQ(stored[5], QStringLiteral("null"));
}
