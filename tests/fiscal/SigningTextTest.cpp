#include "fiscal/SigningText.h"
#include "fiscal/DocumentSigning.h"

#include "support/FakeSigner.h"
#include "support/InvoiceFixture.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

using services::Money;

Money Amount(double value) {
  return *Money::fromDouble(value);
}

struct ReferenceCase {
  QString series;
  qint64 number;
  QDate date;
  QString expected;
};

TEST(DocumentReference, TypeFollowsTheYearAndSeriesM) {
  const ReferenceCase cases[] = {
      {QStringLiteral("M"), 7, QDate(2013, 1, 5), QStringLiteral(";FTM M/7")},
      {QStringLiteral("M"), 7, QDate(2012, 12, 31), QStringLiteral(";VDM M/7")},
      {QStringLiteral("A"), 7, QDate(2013, 1, 1), QStringLiteral(";FT A/7")},
      {QStringLiteral("A"), 12, QDate(2012, 1, 1), QStringLiteral(";VD A/12")},
      // Only the series "M" itself takes the M.
      {QStringLiteral("m"), 3, QDate(2012, 6, 1), QStringLiteral(";VD m/3")},
  };
  for (const ReferenceCase& c : cases) {
    EXPECT_EQ(fiscal::DocumentReference(c.series, c.number, c.date), c.expected)
        << c.expected.toStdString();
  }
}

TEST(SigningTotal, IsPlainDigitsWithTwoDecimalsWhateverTheRegionalSettings) {
  const QLocale previous;
  // Grouping and decimal characters that would show through if the machine's format were used.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(fiscal::SigningTotal(Amount(1234.5)), QStringLiteral("1234.50"));
  EXPECT_EQ(fiscal::SigningTotal(Amount(1234567.891)), QStringLiteral("1234567.89"));
  EXPECT_EQ(fiscal::SigningTotal(Amount(2.345)), QStringLiteral("2.35"));
  EXPECT_EQ(fiscal::SigningTotal(Amount(0)), QStringLiteral("0.00"));
  EXPECT_EQ(fiscal::SigningTotal(Amount(-3)), QStringLiteral("-3.00"));
  EXPECT_EQ(fiscal::SigningTotal(Amount(-0.05)), QStringLiteral("-0.05"));
  QLocale::setDefault(previous);
}

TEST(SigningText, ReadsCharacterForCharacter) {
  fiscal::SigningInput first{QStringLiteral("A"),
                             1,
                             QDate(2012, 5, 31),
                             QDate(2012, 5, 31),
                             QTime(14, 3, 9),
                             Amount(1234.5),
                             QStringLiteral("ignored for the first")};
  EXPECT_EQ(fiscal::SigningText(first),
            QStringLiteral("2012-05-31;2012-05-31T14:03:09;VD A/1;1234.50;"));

  fiscal::SigningInput chained{
      QStringLiteral("M"), 8,          QDate(2013, 1, 5),       QDate(2013, 1, 6),
      QTime(9, 0, 0),      Amount(12), QStringLiteral("abc+/=")};
  EXPECT_EQ(fiscal::SigningText(chained),
            QStringLiteral("2013-01-05;2013-01-06T09:00:00;FTM M/8;12.00;abc+/="));
}

// Documents of series A and B, with their stored signatures.
const QString Chain = QStringLiteral(
    "INSERT INTO Facturas (Codigo, Serie, CodigoDeFactura, RSAvd) VALUES (1, 'A', 5, 'SIG-A5');\n"
    "INSERT INTO Facturas (Codigo, Serie, CodigoDeFactura, RSAvd) VALUES (2, 'a', 6, 'SIG-A6');\n"
    "INSERT INTO Facturas (Codigo, Serie, CodigoDeFactura, RSAvd) VALUES (3, 'B', 6, 'SIG-B6');\n"
    "INSERT INTO Facturas (Codigo, Serie, CodigoDeFactura, RSAvd) VALUES (4, 'A', 7, NULL);\n");

TEST(SignDocument, ChainsTheStoredSignatureOfThePredecessorInTheSameSeries) {
  testing_support::InvoiceFixture fixture;
  fixture.apply(Chain);
  struct Case {
    qint64 number;
    QString endsWith;
  };
  const Case cases[] = {
      {7, QStringLiteral(";SIG-A6")}, // series compared without regard to case, B ignored
      {8, QStringLiteral(";0.00;")},  // the predecessor has no signature
      {10, QStringLiteral(";0.00;")}, // a gap: no predecessor
      {1, QStringLiteral(";0.00;")},  // the first of the series
  };
  for (const Case& c : cases) {
    testing_support::FakeSigner signer;
    fiscal::SigningInput input{QStringLiteral("A"), c.number, QDate(2012, 2, 3), QDate(2012, 2, 3),
                               QTime(1, 2, 3),      Money(),  QString()};
    const auto signedDocument = fiscal::SignDocument(fixture.store().principal(), signer, input);
    ASSERT_TRUE(signedDocument.has_value()) << signedDocument.error().toStdString();
    EXPECT_TRUE(signedDocument->signingText.endsWith(c.endsWith))
        << signedDocument->signingText.toStdString();
    EXPECT_EQ(signer.signedTexts, QStringList{signedDocument->signingText});
    EXPECT_EQ(signedDocument->signature,
              QStringLiteral("SIG(") + signedDocument->signingText + QLatin1Char(')'));
  }
}

TEST(SignDocument, NoSignatureWhenThePredecessorCannotBeReadOrTheSignerGivesNone) {
  testing_support::InvoiceFixture fixture;
  testing_support::FakeSigner signer;
  fiscal::SigningInput input{QStringLiteral("A"), 2,       QDate(2012, 2, 3), QDate(2012, 2, 3),
                             QTime(1, 2, 3),      Money(), QString()};
  signer.answer = [](const QString&) { return QString(); };
  EXPECT_FALSE(fiscal::SignDocument(fixture.store().principal(), signer, input).has_value());

  signer.answer = nullptr;
  signer.signedTexts.clear();
  fixture.apply(QStringLiteral("DROP TABLE Facturas;\n"));
  EXPECT_FALSE(fiscal::SignDocument(fixture.store().principal(), signer, input).has_value());
  // A link without its predecessor is never signed.
  EXPECT_TRUE(signer.signedTexts.isEmpty());
}

} // namespace
