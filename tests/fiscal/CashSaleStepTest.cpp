/*
 * Checks the conversion of a sale into a signed cash-sale document against a store seeded with
 * four sales and a fake signer that records every text it is given. Each test gets a fresh fixture
 * from the constructor, a context with Portuguese and strict numbering switched on, a clock fixed
 * at 2012-06-07 08:09:10.500 and a 200 ms limit, and reads back a sale's fiscal columns as texts.
 * The tests cover a new number signed over the series' last signature and written, numbered sales
 * and credit notes returned as stored, failures that leave the sale untouched, a held step
 * blocking a second conversion, and claiming and giving back the original print mark.
 */
#include "fiscal/CashSaleStep.h"

#include "FiscalFixture.h"
#include "support/FakeSigner.h"
#include "support/FixedClock.h"
#include "support/InvoiceFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using fiscal::FiscalDocumentKind;
using fiscal::FiscalFailureKind;
using services::Money;

// Sale 20 is a plain sale of 2012; 21 was numbered before; 22 is a credit note; the series has
// documents up to 4.
const QString Sales = QStringLiteral(
    "INSERT INTO Facturas (Codigo, Serie, CodigoDeFactura, RSAvd) VALUES (1, 'A', 4, 'SIG4');\n"
    "INSERT INTO Facturas (Codigo, Serie, Fecha, hora, Total) "
    "VALUES (20, 'A', '2012-03-04', '10:00:00', 1234.5);\n"
    "INSERT INTO Facturas (Codigo, Serie, Fecha, CodigoDeFactura, FechaDeFactura, HoraDeFactura, "
    "RSAvd) VALUES (21, 'A', '2012-03-04', 3, '2012-03-05', '11:12:13', 'SIG3');\n"
    "INSERT INTO Facturas (Codigo, Serie, Fecha, hora, codigoNC) "
    "VALUES (22, 'A', '2012-04-01', '08:09:10', '77');\n");

// Order matters: tests index the list, 0 being the document number and 4 the print mark.
const QString FiscalColumns =
    QStringLiteral("CodigoDeFactura, FechaDeFactura, HoraDeFactura, RSAvd, ImpresaA4A5");

class CashSaleStepTest : public testing::Test {
 protected:
  CashSaleStepTest() { m_fixture.apply(Sales); }

  fiscal::FiscalContext context() {
    fiscal::NumberingSwitches switches;
    switches.portugueseMode = true;
    switches.strictNumbering = true;
    // The last field is the 200 ms a conversion waits for a step already held before giving up, as
    // the waiting test shows.
    return {m_fixture.store().principal(), m_signer, m_clock, switches, m_fixture.folder(), 200ms};
  }
  // The fiscal columns as texts, "null" for a Null.
  QStringList columns(qint64 key) {
    QStringList texts;
    for (const QVariant& value :
         fiscal_testing::SaleColumns(m_fixture.store().principal(), key, FiscalColumns)) {
      // A Null becomes "null" so it cannot be taken for an empty text.
      texts << (value.isNull() ? QStringLiteral("null") : value.toString());
    }
    return texts;
  }

  testing_support::InvoiceFixture m_fixture;
  testing_support::FakeSigner m_signer;
  // The half second is dropped: both the stored and the signed time read 08:09:10.
  testing_support::FixedClock m_clock{QDateTime(QDate(2012, 6, 7), QTime(8, 9, 10, 500))};
};

TEST_F(CashSaleStepTest, NumbersSignsAndWritesAPlainSale) {
  const auto document = fiscal::ConvertToCashSale(context(), 20, *Money::fromDouble(1234.5));
  ASSERT_TRUE(document.has_value()) << document.error().reason.toStdString();
  // Signing text fields: the new date, date and time, "VD" with series and number, the total with
  // two decimals, then the previous signature; the series' highest document is 4 with SIG4, so
  // strict Portuguese numbering gives 5 and chains onto SIG4.
  const QString signingText = QStringLiteral("2012-06-07;2012-06-07T08:09:10;VD A/5;1234.50;SIG4");
  EXPECT_EQ(m_signer.signedTexts, QStringList{signingText});
  const QString signature = QStringLiteral("SIG(") + signingText + QLatin1Char(')');
  EXPECT_EQ(document->kind, FiscalDocumentKind::NewCashSale);
  EXPECT_EQ(document->title, QStringLiteral("Venda dinheiro"));
  EXPECT_EQ(document->numberText, QStringLiteral("5"));
  EXPECT_EQ(document->dateText, QStringLiteral("07/06/2012"));
  EXPECT_EQ(document->timeText, QStringLiteral("08:09:10"));
  EXPECT_EQ(document->signature, signature);
  // Number, date, time and the fake signature are written; the print mark stays Null.
  EXPECT_EQ(columns(20),
            (QStringList{QStringLiteral("5"), QStringLiteral("2012-06-07"),
                         QStringLiteral("08:09:10"), signature, QStringLiteral("null")}));
}

TEST_F(CashSaleStepTest, ASaleNumberedBeforeOrACreditNoteIsShownAsStored) {
  // Sale 21 already has number 3, so its stored number, invoice date, time and signature come back
  // and nothing is written.
  const auto before21 = columns(21);
  const auto numbered = fiscal::ConvertToCashSale(context(), 21, Money());
  ASSERT_TRUE(numbered.has_value());
  EXPECT_EQ(numbered->kind, FiscalDocumentKind::StoredCashSale);
  EXPECT_EQ(numbered->title, QStringLiteral("Venda dinheiro"));
  EXPECT_EQ(numbered->numberText, QStringLiteral("3"));
  EXPECT_EQ(numbered->dateText, QStringLiteral("05/03/2012"));
  EXPECT_EQ(numbered->timeText, QStringLiteral("11:12:13"));
  EXPECT_EQ(numbered->signature, QStringLiteral("SIG3"));
  EXPECT_EQ(columns(21), before21);

  // Sale 22 holds credit-note number "77", shown as its number with the sale's own date and time;
  // nothing is signed for it.
  const auto creditNote = fiscal::ConvertToCashSale(context(), 22, Money());
  ASSERT_TRUE(creditNote.has_value());
  EXPECT_EQ(creditNote->kind, FiscalDocumentKind::CreditNote);
  EXPECT_EQ(creditNote->title, QStringLiteral("Nota de crédito"));
  EXPECT_EQ(creditNote->numberText, QStringLiteral("77"));
  EXPECT_EQ(creditNote->dateText, QStringLiteral("01/04/2012"));
  EXPECT_EQ(creditNote->timeText, QStringLiteral("08:09:10"));
  EXPECT_EQ(columns(22)[0], QStringLiteral("null")) << "a credit note is never numbered";
  EXPECT_TRUE(m_signer.signedTexts.isEmpty());
}

TEST_F(CashSaleStepTest, WritesNothingWhenTheSaleGetsNoSignature) {
  // The signer fails, so the conversion must report a Signing failure and leave the sale's columns
  // as they were.
  m_signer.answer = [](const QString&) -> std::expected<QString, QString> {
    return std::unexpected(QStringLiteral("no signer"));
  };
  const auto before = columns(20);
  const auto document = fiscal::ConvertToCashSale(context(), 20, Money());
  ASSERT_FALSE(document.has_value());
  EXPECT_EQ(document.error().kind, FiscalFailureKind::Signing);
  EXPECT_EQ(document.error().title, QStringLiteral("CAJORA PT"));
  EXPECT_TRUE(document.error().message.startsWith(QStringLiteral("Ocorreu o erro (123). ")));
  EXPECT_EQ(columns(20), before);
}

TEST_F(CashSaleStepTest, AMissingSaleEndsInTheErrorMessage) {
  // No sale 999: a Store failure that comes before any signing.
  const auto missing = fiscal::ConvertToCashSale(context(), 999, Money());
  ASSERT_FALSE(missing.has_value());
  EXPECT_EQ(missing.error().kind, FiscalFailureKind::Store);
  EXPECT_EQ(missing.error().title, QStringLiteral("usrConvertirVD"));
  EXPECT_EQ(missing.error().message, QStringLiteral("ERROR."));
  EXPECT_TRUE(m_signer.signedTexts.isEmpty());
}

TEST_F(CashSaleStepTest, ASecondTerminalWaitsForTheStepAndGivesUpAtItsLimit) {
  // Holding the step as another terminal would makes the conversion wait out the context's 200 ms
  // and fail as Signing without signing anything; resetting the held step lets the next conversion
  // through.
  auto held = fiscal::CashSaleStep::begin(context());
  ASSERT_TRUE(held.has_value());
  const auto waiting = fiscal::ConvertToCashSale(context(), 20, Money());
  ASSERT_FALSE(waiting.has_value());
  EXPECT_EQ(waiting.error().kind, FiscalFailureKind::Signing);
  EXPECT_TRUE(m_signer.signedTexts.isEmpty());
  held->reset();
  EXPECT_TRUE(fiscal::ConvertToCashSale(context(), 20, Money()).has_value());
}

TEST_F(CashSaleStepTest, OnlyOneRunClaimsTheOriginalAndAFailedPrintGivesItBack) {
  auto step = fiscal::CashSaleStep::begin(context());
  ASSERT_TRUE(step.has_value());
  // Claiming sets the print mark to "S"; only the first claim gets original, a second claim while
  // the mark is set does not.
  const auto first = (*step)->claimOriginal(20);
  const auto second = (*step)->claimOriginal(20);
  ASSERT_TRUE(first.has_value() && second.has_value());
  EXPECT_TRUE(first->original);
  EXPECT_FALSE(second->original);
  EXPECT_EQ(columns(20)[4], QStringLiteral("S"));

  // The losing claim gives nothing back; the winner's failed print puts the mark back as it was.
  ASSERT_TRUE(fiscal::GiveBackOriginal(m_fixture.store().principal(), *second).has_value());
  EXPECT_EQ(columns(20)[4], QStringLiteral("S"));
  // Giving back the winner's claim restores the mark it found: Null for sale 20, "N" for sale 21
  // below.
  ASSERT_TRUE(fiscal::GiveBackOriginal(m_fixture.store().principal(), *first).has_value());
  EXPECT_EQ(columns(20)[4], QStringLiteral("null"));
  EXPECT_TRUE((*step)->claimOriginal(20)->original);

  // Sale 21's mark starts as "N", which still lets a claim be the original.
  m_fixture.apply(QStringLiteral("UPDATE Facturas SET ImpresaA4A5 = 'N' WHERE Codigo = 21;\n"));
  const auto claimed = (*step)->claimOriginal(21);
  ASSERT_TRUE(claimed.has_value() && claimed->original);
  ASSERT_TRUE(fiscal::GiveBackOriginal(m_fixture.store().principal(), *claimed).has_value());
  EXPECT_EQ(columns(21)[4], QStringLiteral("N"));

  // A missing sale gives no claim at all.
  EXPECT_FALSE((*step)->claimOriginal(999).has_value());
}

} // namespace
