/*
 * Builds the names of control-array members and the lists of names that move or line up together.
 * A member is spelled "name(index)". Each block list is put together from arrays and single names
 * in a fixed order, which callers walk through.
 */
#include "invoice/page/PageElements.h"

#include <QtGlobal>

namespace invoice::elements {

QString ElementArray::operator()(int index) const {
  // Q_ASSERT_X is compiled out in release builds. There an index outside the array still yields a
  // name, for example "txtCliente(7)".
  Q_ASSERT_X(index >= 0 && index < count, "ElementArray", "member outside the array");
  return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

QStringList ElementArray::all() const {
  QStringList names;
  for (int index = 0; index < count; ++index) {
    names.append((*this)(index));
  }
  return names;
}

QString FrameLine(int number) {
  Q_ASSERT_X(number >= 1 && number <= FrameLineCount, "FrameLine", "no such frame line");
  return QStringLiteral("Line") + QString::number(number);
}

QStringList TaxBandBoxes() {
  // Bases come first, then rates, then quotas, each in index order 0 to 2: nine names in all.
  return TaxBases.all() + TaxRates.all() + TaxQuotas.all();
}

QStringList AmountBoxes() {
  return TaxBandBoxes() + QStringList{Vat, Total, Paid, Change};
}

QStringList FootBlock() {
  return QStringList{TaxIncluded, TaxBandsCaption, ChangeCurrency, PaidCurrency, TotalCurrency,
                     VatCurrency, TotalCaption,    VatCaption,     PaidCaption,  ChangeCaption} +
         AmountBoxes();
}

QStringList HeaderBlock(bool portugueseMode) {
  QStringList names = ClientLines.all() + SellerLines.all() + ClientLookups.all() +
                      SellerLookups.all() + QStringList{Code, Date, Time, SellerCode, SellerName};
  // The copy line is added between the seller names and the captions only in this mode, so the
  // list is one name longer in Portuguese mode.
  if (portugueseMode) {
    names << CopyLine;
  }
  names << ClientCaption << SellerCaption << DateCaption << CodeCaption << BoundaryDown;
  return names;
}

} // namespace invoice::elements
