/*
 * Checks DocumentSwitch::showNext, which replaces the loaded sale's page with the next document
 * linked to it and, after the last one, with the sale again. The open helper builds a page and a
 * Sale as a Portuguese 2012 sale would be loaded. The doubleClick helper calls showNext, which
 * returns whether the page changed or an error text. The shown helper reduces the page to label,
 * number, date, time and signature mark, with the certificate suffix stripped. The traced order is
 * ticket (codigoT), then cash sale (CodigoDeFactura, with its own date, time and RSAvd mark), then
 * return ticket (CodigoTD) or credit note (codigoNC), then the sale again.
 */
#include "invoice/load/DocumentSwitch.h"
#include "invoice/page/DesignPage.h"

#include "support/InvoiceFixture.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace invoice;
using testing_support::InvoiceFixture;

namespace {

// Portuguese sales of 2012, series P. The sale signature "a…b…c…d…" marks as "abcd", the cash-sale
// signature as "wxyz". Sale 300 (series Q) shares sale 302's ticket number and comes first in the
// table, so a switch that looked the ticket number up would land on the wrong sale.
const char* const Sales = R"(
INSERT INTO Facturas (Codigo, Serie, Fecha, hora, RSA, codigoT, CodigoDeFactura, FechaDeFactura,
  HoraDeFactura, RSAvd, CodigoTD, codigoNC) VALUES
  (300, 'Q', '2012-01-01', '08:00:00', 'q', '11', 99, '2012-01-02', '08:00:00', 'q', '', ''),
  (301, 'P', '2012-06-05', '10:11:12', 'a123456789b123456789c123456789d1', '', NULL, NULL, NULL,
   '', '', ''),
  (302, 'P', '2012-06-05', '10:11:12', 'a123456789b123456789c123456789d1', '11', 21,
   '2012-06-06', '09:08:07', 'w123456789x123456789y123456789z1', '31', '41'),
  (303, 'P', '2012-06-05', '10:11:12', 'a123456789b123456789c123456789d1', '', 22, '2012-06-06',
   '09:08:07', 'w123456789x123456789y123456789z1', '', ''),
  (304, 'P', '2012-06-05', '10:11:12', 'a123456789b123456789c123456789d1', NULL, NULL, NULL, NULL,
   NULL, NULL, '42'),
  (305, 'P', '2012-06-05', '10:11:12', 'a123456789b123456789c123456789d1', '12', NULL, NULL, NULL,
   '', '', '43'),
  (306, 'P', '2012-06-05', '10:11:12', 'a123456789b123456789c123456789d1', '13', NULL, NULL, NULL,
   '', '', ''),
  (307, 'P', '2012-06-05', '10:11:12', 'a123456789b123456789c123456789d1', '', NULL, NULL, NULL,
   '', '32', ''),
  (308, 'P', '2012-06-05', '10:11:12', 'a123456789b123456789c123456789d1', '', 23, '2012-06-06',
   '09:08:07', 'w123456789x123456789y123456789z1', '', '44'),
  (309, 'P', '2012-06-05', '10:11:12', 'a123456789b123456789c123456789d1', '0', 0, NULL, NULL,
   '', 'TD P/3', '-5');
)";

// Expected after each mark; shown() strips it so cases compare the bare mark, and
// StepsThroughTheDocumentsLinkedToTheSale checks after every step that it is still there.
const QString Certificate = QStringLiteral("-Processado por programa certificado nº 8203/AT");

class DocumentSwitchTest : public ::testing::Test {
 protected:
  DocumentSwitchTest() { fixture.apply(QString::fromUtf8(Sales)); }

  // The page of a Portuguese sale of 2012 as loaded: the label names the sale itself.
  void open(const char* code, const char* date = "05/06/2012") {
    // Page and sale are rebuilt on each call, so each case starts again from "Venda" rather than
    // from the previous case's last document.
    page = CreateDesignPage();
    page.at(QStringLiteral("lbl(1)")).text = QStringLiteral("Venda");
    page.at(QStringLiteral("txtCodigo")).text = QString::fromLatin1(code);
    page.at(QStringLiteral("txtFecha")).text = QString::fromLatin1(date);
    page.at(QStringLiteral("txtHora")).text = QStringLiteral("10:11:12");
    page.at(QStringLiteral("txtDespedida2")).text = QStringLiteral("loaded");
    // found, Codigo and Portuguese mode are the conditions
    // SwitchesOnlyPortugueseLiveSalesOfTheOlderNumbering varies one at a time; Codigo is the key
    // the links are read by.
    sale = Sale{};
    sale.found = true;
    sale.Codigo = QString::fromLatin1(code);
    sale.run.portugueseMode = true;
  }

  std::expected<bool, QString> doubleClick() {
    return DocumentSwitch(fixture.store()).showNext(page, sale);
  }

  // Label, number, date, time and signature mark, as "caption|number|date|time|mark".
  QString shown() const {
    // A mark without the suffix is kept whole, so a step that lost the certificate still shows its
    // mark and fails only the endsWith check.
    QString mark = page.at(QStringLiteral("txtDespedida2")).text;
    if (mark.endsWith(Certificate)) {
      mark.chop(Certificate.size());
    }
    return QStringList{
        page.at(QStringLiteral("lbl(1)")).text, page.at(QStringLiteral("txtCodigo")).text,
        page.at(QStringLiteral("txtFecha")).text, page.at(QStringLiteral("txtHora")).text, mark}
        .join(QLatin1Char('|'));
  }

  InvoiceFixture fixture;
  PageModel page;
  Sale sale;
};

TEST_F(DocumentSwitchTest, StepsThroughTheDocumentsLinkedToTheSale) {
  const QString sale = QStringLiteral("|05/06/2012|10:11:12|abcd");
  const QString cashSale = QStringLiteral("|06/06/2012|09:08:07|wxyz");
  struct Case {
    const char* code;
    QStringList steps; // what each double-click shows, from "Venda" on
  };
  // Empty or NULL link columns are skipped: 303 has only a cash sale, 304 only a credit note. In
  // 302's cycle the step after the return ticket 31 is the sale, and its credit note 41 is not
  // shown. The last step of 302 shows the cycle starting over with ticket 11.
  const Case cases[] = {
      {"302",
       {"Ticket|11" + sale, "Venda dinheiro|21" + cashSale, "T. Devolução|31" + sale,
        "Venda|302" + sale, "Ticket|11" + sale}},
      {"303", {"Venda dinheiro|22" + cashSale, "Venda|303" + sale}},
      {"304", {"Nota de crédito|42" + sale, "Venda|304" + sale}},
      {"305", {"Ticket|12" + sale, "Nota de crédito|43" + sale, "Venda|305" + sale}},
      {"306", {"Ticket|13" + sale, "Venda|306" + sale}},
      {"307", {"T. Devolução|32" + sale, "Venda|307" + sale}},
      {"308", {"Venda dinheiro|23" + cashSale, "Nota de crédito|44" + sale, "Venda|308" + sale}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    open(c.code);
    for (const QString& step : c.steps) {
      const auto switched = doubleClick();
      ASSERT_TRUE(switched.has_value()) << switched.error().toStdString();
      EXPECT_TRUE(*switched);
      EXPECT_EQ(shown(), step);
      EXPECT_TRUE(page.at(QStringLiteral("txtDespedida2")).text.endsWith(Certificate));
    }
  }
}

// Each case changes one condition from the base (sale 306, 05/06/2012, Portuguese, "Venda"), and a
// case that switches must land on ticket 13.
TEST_F(DocumentSwitchTest, SwitchesOnlyPortugueseLiveSalesOfTheOlderNumbering) {
  struct Case {
    const char* name;
    const char* code;
    const char* date;
    const char* caption;
    void (*adjust)(services::RunSettings&);
    bool switches;
  };
  // Leaves the run as open set it.
  const auto none = [](services::RunSettings&) {};
  // 31/12/2012 and an empty date switch while 01/01/2013 does not, matching the year test's cut at
  // 2013. Sale 309's links '0', 0, 'TD P/3' and '-5' are not positive numbers. Code 999 is missing
  // from the store and gives false, not an error.
  const Case cases[] = {
      {"last day of 2012", "306", "31/12/2012", "Venda", none, true},
      {"no date", "306", "", "Venda", none, true},
      {"a 2013 document", "306", "01/01/2013", "Venda", none, false},
      {"Spanish run", "306", "05/06/2012", "Venda", [](auto& run) { run.portugueseMode = false; },
       false},
      {"archived version", "306", "05/06/2012", "Venda",
       [](auto& run) { run.archivedVersionMode = true; }, false},
      {"pre-ticket", "306", "05/06/2012", "Venda", [](auto& run) { run.preticketMode = true; },
       false},
      {"label names no document", "306", "05/06/2012", "Fatura simplificada", none, false},
      {"plain sale", "301", "05/06/2012", "Venda", none, false},
      {"links that are no positive numbers", "309", "05/06/2012", "Venda", none, false},
      {"sale not in the store", "999", "05/06/2012", "Venda", none, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.code, c.date);
    page.at(QStringLiteral("lbl(1)")).text = QString::fromUtf8(c.caption);
    // Edits sale.run after open, so only the one setting under test differs.
    c.adjust(sale.run);
    // Taken before the call so a refusal can be checked to leave every shown box untouched.
    const QString before = shown();
    const auto switched = doubleClick();
    ASSERT_TRUE(switched.has_value()) << switched.error().toStdString();
    EXPECT_EQ(*switched, c.switches);
    if (c.switches) {
      EXPECT_EQ(shown(), QStringLiteral("Ticket|13|05/06/2012|10:11:12|abcd"));
    } else {
      EXPECT_EQ(shown(), before);
    }
  }
}

TEST_F(DocumentSwitchTest, AStoreThatCannotBeReadIsReportedAndLeavesThePage) {
  open("302");
  // Dropping Facturas after open makes the link lookup fail. The page must keep the "loaded" mark
  // open wrote, so nothing is written before the read succeeds.
  fixture.apply(QStringLiteral("DROP TABLE Facturas;"));
  const auto switched = doubleClick();
  ASSERT_FALSE(switched.has_value());
  EXPECT_FALSE(switched.error().isEmpty());
  EXPECT_EQ(shown(), QStringLiteral("Venda|302|05/06/2012|10:11:12|loaded"));
}

} // namespace
