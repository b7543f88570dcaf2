/*
 * Converts two sales of series A with the demo shop's signer run as an external process and
 * checks, with the demo public key, that each stored signature covers its own signing text
 * including the previous signature. The fixed clock gives both documents 2012-12-31 23:59:58, and
 * the context is built without a wait limit.
 */
#include "fiscal/CashSaleStep.h"
#include "fiscal/ProcessSigner.h"
#include "fiscal/SigningText.h"

#include "FiscalFixture.h"
#include "support/DemoSigner.h"
#include "support/FixedClock.h"
#include "support/InvoiceFixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The demo shop's signer, installed as the tool finds it, signs a chain of two documents with the
// demo key; the stored signatures verify against its public key.
TEST(DemoSigner, SignsTheChainOfASeriesVerifiably) {
  testing_support::InvoiceFixture fixture;
  fixture.apply(QStringLiteral(
      "INSERT INTO Facturas (Codigo, Serie, Fecha, Total) VALUES (1, 'A', '2012-01-01', 9.99);\n"
      "INSERT INTO Facturas (Codigo, Serie, Fecha, Total) VALUES (2, 'A', '2012-01-01', 1500);\n"));
  // An empty key means the signer was not installed.
  const QString publicKey = testing_support::InstallDemoSigner(fixture.folder());
  ASSERT_FALSE(publicKey.isEmpty());

  fiscal::ProcessSigner signer(fixture.folder());
  testing_support::FixedClock clock(QDateTime(QDate(2012, 12, 31), QTime(23, 59, 58)));
  fiscal::NumberingSwitches switches;
  switches.portugueseMode = true;
  const fiscal::FiscalContext context{fixture.store().principal(), signer, clock, switches,
                                      fixture.folder()};
  const auto first = fiscal::ConvertToCashSale(context, 1, *services::Money::fromDouble(9.99));
  const auto second = fiscal::ConvertToCashSale(context, 2, *services::Money::fromDouble(1500));
  ASSERT_TRUE(first.has_value()) << first.error().reason.toStdString();
  ASSERT_TRUE(second.has_value()) << second.error().reason.toStdString();

  // Document 1 is signed over an empty previous signature; totals print with two decimals, so 1500
  // becomes 1500.00.
  EXPECT_TRUE(testing_support::VerifiedByDemoKey(
      publicKey, QStringLiteral("2012-12-31;2012-12-31T23:59:58;VD A/1;9.99;"), first->signature));
  EXPECT_TRUE(testing_support::VerifiedByDemoKey(
      publicKey,
      QStringLiteral("2012-12-31;2012-12-31T23:59:58;VD A/2;1500.00;") + first->signature,
      second->signature));
  // Without the first signature appended, the second text does not verify.
  EXPECT_FALSE(testing_support::VerifiedByDemoKey(
      publicKey, QStringLiteral("2012-12-31;2012-12-31T23:59:58;VD A/2;1500.00;"),
      second->signature))
      << "the chain is part of what is signed";
  // The signer's answer file is gone once read.
  EXPECT_FALSE(QFile::exists(fixture.folder() + QStringLiteral("/codificado.txt")));
}

} // namespace
