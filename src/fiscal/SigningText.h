#pragma once

#include "services/money/Money.h"

#include <QDate>
#include <QString>
#include <QTime>

namespace fiscal {

// What a document's signature covers. The previous signature is the stored signature of the
// series' document numbered one below (empty for the first, or when there is none).
struct SigningInput {
  QString series;
  qint64 number = 0;
  QDate documentDate;
  QDate entryDate;
  QTime entryTime;
  services::Money total;
  QString previousSignature;
};

// ";FT A/7": FT (invoice) after 2012, VD (cash sale) up to 2012, with an "M" after the type for
// series "M".
QString DocumentReference(const QString& series, qint64 number, const QDate& documentDate);

// The total as the signer reads it: digits, "." and two decimals, never grouped, whatever the
// machine's regional settings ("1234.50", "-3.00").
QString SigningTotal(services::Money total);

// "2012-05-31;2012-05-31T14:03:09;VD A/7;1234.50;<previous signature>".
QString SigningText(const SigningInput& input);

} // namespace fiscal
