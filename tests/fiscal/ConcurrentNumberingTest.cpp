/*
 * Runs two copies of the numbering helper as separate processes on one shop folder, odd sale keys
 * in one and even in the other, with a slow shell signer that answers with the SHA-1 hex of its
 * argument. Afterwards it reads every sale's number, date, time, total and signature, requires
 * eight distinct numbers from 1 to 8, and rebuilds each signing text in number order with the
 * signature before it, recomputing the hash.
 */
#include "fiscal/SigningText.h"

#include "FiscalFixture.h"
#include "services/money/Conversions.h"
#include "services/store/BoundQuery.h"
#include "services/store/SqlLiterals.h"
#include "support/InvoiceFixture.h"

#include <QCryptographicHash>
#include <QProcess>

#include <gtest/gtest.h>

#include <map>

namespace {

// One stored sale: its key, the signing input rebuilt from its columns, and the signature written
// for it.
struct StoredDocument {
  qint64 key;
  fiscal::SigningInput signedOver;
  QString signature;
};

// Two terminals convert four sales each of one series at the same moment. The signer takes a
// while and answers with the SHA-1 of what it was given, so a signature taken from the other
// terminal's answer, or one signed over the wrong predecessor, shows.
TEST(ConcurrentNumbering, TwoTerminalsGiveDistinctNumbersEachSignedOverItsPredecessor) {
  testing_support::InvoiceFixture fixture;
  QString sales;
  for (int key = 1; key <= 8; ++key) {
    // Each sale has its own total, key × 10.25, so sale 3 holds 30.75 and a mixed-up total changes
    // the hash.
    sales += QStringLiteral("INSERT INTO Facturas (Codigo, Serie, Fecha, Total) "
                            "VALUES (%1, 'A', '2012-01-01', %2);\n")
                 .arg(key)
                 .arg(key * 10.25);
  }
  fixture.apply(sales);
  // The 0.1 s sleep keeps each signing slow enough for the two terminals to overlap.
  fiscal_testing::WriteSignerScript(
      fixture.folder(),
      QStringLiteral("sleep 0.1\nprintf '%s' \"$1\" | sha1sum | cut -c1-40 > codificado.txt"));

  QProcess first;
  QProcess second;
  first.start(QStringLiteral(CAJORA_NUMBERING_HELPER),
              {fixture.folder(), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5"),
               QStringLiteral("7")});
  second.start(QStringLiteral(CAJORA_NUMBERING_HELPER),
               {fixture.folder(), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6"),
                QStringLiteral("8")});
  for (QProcess* terminal : {&first, &second}) {
    // Two minutes per terminal; a non-zero exit prints the helper's standard error.
    ASSERT_TRUE(terminal->waitForFinished(120'000));
    EXPECT_EQ(terminal->exitCode(), 0) << terminal->readAllStandardError().toStdString();
  }

  auto rows = services::RunBoundQuery(
      fixture.store().principal(),
      QStringLiteral("SELECT Codigo, CodigoDeFactura, FechaDeFactura, HoraDeFactura, Total, RSAvd "
                     "FROM Facturas"),
      {});
  ASSERT_TRUE(rows.has_value());
  // Keyed by document number: emplace fails on a repeated number, and the map walks numbers in
  // order for the chain check.
  std::map<qint64, StoredDocument> byNumber;
  while (rows->next()) {
    const qint64 number = rows->value(1).toLongLong();
    const QDateTime date = services::ParseStoreDateTime(rows->value(2));
    const QDateTime time = services::ParseStoreDateTime(rows->value(3));
    // The stored invoice date fills both date fields and the stored time the time; the previous
    // signature is filled in by the loop below.
    fiscal::SigningInput input{QStringLiteral("A"),
                               number,
                               date.date(),
                               date.date(),
                               time.time(),
                               services::NzCurrency(rows->value(4)),
                               QString()};
    EXPECT_TRUE(byNumber
                    .emplace(number, StoredDocument{rows->value(0).toLongLong(), input,
                                                    rows->value(5).toString()})
                    .second)
        << "number " << number << " given twice";
  }
  // Eight distinct numbers from 1 to 8 leave no gap.
  ASSERT_EQ(byNumber.size(), 8u);
  EXPECT_EQ(byNumber.begin()->first, 1);
  EXPECT_EQ(byNumber.rbegin()->first, 8);
  // Number 1 is signed over an empty previous signature, each later one over the stored signature
  // of the number before.
  QString previous;
  for (auto& [number, document] : byNumber) {
    document.signedOver.previousSignature = previous;
    const QByteArray expected =
        QCryptographicHash::hash(fiscal::SigningText(document.signedOver).toUtf8(),
                                 QCryptographicHash::Sha1)
            .toHex();
    EXPECT_EQ(document.signature, QString::fromLatin1(expected))
        << "document " << number << " (sale " << document.key << ")";
    previous = document.signature;
  }
}

} // namespace
