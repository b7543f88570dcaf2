#include "fiscal/SigningText.h"

#include "services/money/Amounts.h"

namespace fiscal {

namespace {

// Documents of 2013 on are invoices; up to 2012 the tool issues cash sales.
constexpr int LastCashSaleYear = 2012;

} // namespace

QString DocumentReference(const QString& series, qint64 number, const QDate& documentDate) {
  const bool invoice = documentDate.year() > LastCashSaleYear;
  QString type = invoice ? QStringLiteral("FT") : QStringLiteral("VD");
  if (series == QStringLiteral("M")) {
    type += QLatin1Char('M');
  }
  return QLatin1Char(';') + type + QLatin1Char(' ') + series + QLatin1Char('/') +
         QString::number(number);
}

QString SigningTotal(services::Money total) {
  const qint64 cents = services::RoundAmount(total, 2).units() / (services::Money::Scale / 100);
  // The magnitude as unsigned: the most negative amount has no positive twin.
  const quint64 magnitude =
      cents < 0 ? 0 - static_cast<quint64>(cents) : static_cast<quint64>(cents);
  QString text = QString::number(magnitude / 100) + QLatin1Char('.') +
                 QString::number(magnitude % 100).rightJustified(2, QLatin1Char('0'));
  if (cents < 0) {
    text.prepend(QLatin1Char('-'));
  }
  return text;
}

QString SigningText(const SigningInput& input) {
  const QString isoDate = QStringLiteral("yyyy-MM-dd");
  return input.documentDate.toString(isoDate) + QLatin1Char(';') +
         input.entryDate.toString(isoDate) + QLatin1Char('T') +
         input.entryTime.toString(QStringLiteral("HH:mm:ss")) +
         DocumentReference(input.series, input.number, input.documentDate) + QLatin1Char(';') +
         SigningTotal(input.total) + QLatin1Char(';') +
         (input.number > 1 ? input.previousSignature : QString());
}

} // namespace fiscal
