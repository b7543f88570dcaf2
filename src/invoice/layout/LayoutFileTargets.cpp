/*
 * Builds the ordered tables that tie each layout-file variable prefix to the page element it
 * restyles. The applier walks them to write values, and the checker walks them to learn which
 * names exist. Each table is built on its first call and kept for the life of the program.
 */
#include "invoice/layout/LayoutFileTargets.h"

#include "invoice/page/PageElements.h"
#include "invoice/page/PageModel.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace invoice {

namespace {

namespace e = elements;

// A layout file's variables start with the element's name, a member of a control array's with
// the array's name and its index: "lbl_1" in the file for "lbl(1)" on the page.
LayoutTarget Target(const QString& element) {
  // Only an array member changes: "lbl(1)" drops its ")" to become "lbl(1", then "(" becomes "_",
  // giving "lbl_1". A plain name such as "txtIva" is kept as it is.
  QString variable = element;
  if (variable.endsWith(QLatin1Char(')'))) {
    variable.chop(1);
    variable.replace(QLatin1Char('('), QLatin1Char('_'));
  }
  return {variable, element};
}

std::vector<LayoutTarget> Targets(const QStringList& elements) {
  std::vector<LayoutTarget> targets;
  for (const QString& element : elements) {
    targets.push_back(Target(element));
  }
  return targets;
}

// The seller caption is flagged and placed after the client lines and before the seller lines,
// because the table's order is the order in which the file applies them.
std::vector<LayoutTarget> HeaderTargets() {
  LayoutTarget seller = Target(e::SellerCaption);
  seller.sellerCaption = true;
  std::vector<LayoutTarget> targets = Targets({e::Title, e::CodeCaption, e::Code, e::CopyLine,
                                               e::DateCaption, e::Date, e::Time, e::ClientCaption});
  std::ranges::copy(Targets(e::ClientLines.all()), std::back_inserter(targets));
  targets.push_back(seller);
  std::ranges::copy(Targets(e::SellerLines.all() + QStringList{e::SellerCode, e::SellerName}),
                    std::back_inserter(targets));
  return targets;
}

std::vector<LayoutTarget> FooterTargets() {
  std::vector<LayoutTarget> targets =
      Targets(QStringList{e::PaymentDetails, e::Closing1, e::Closing2, e::Closing3, e::PageNumber,
                          e::CarriedForward, e::FootCaption, e::TaxBandsCaption} +
              e::TaxBases.all());
  // The tax rates take the files' own prefix plus the band number rather than a name derived from
  // the page element, so Target cannot build them.
  for (int band = 0; band < e::TaxRates.count; ++band) {
    targets.push_back(
        {e::TaxRatesInLayoutFiles + QLatin1Char('_') + QString::number(band), e::TaxRates(band)});
  }
  std::ranges::copy(
      Targets(e::TaxQuotas.all() + QStringList{e::VatCaption, e::TotalCaption, e::PaidCaption,
                                               e::ChangeCaption, e::VatCurrency, e::TotalCurrency,
                                               e::PaidCurrency, e::ChangeCurrency}),
      std::back_inserter(targets));
  // The VAT total likewise takes the files' spelling rather than one derived from its element.
  targets.push_back({e::VatInLayoutFiles, e::Vat});
  std::ranges::copy(Targets({e::Total, e::Paid, e::Change}), std::back_inserter(targets));
  return targets;
}

} // namespace

const std::vector<LayoutTarget>& HeaderLayoutTargets() {
  static const std::vector<LayoutTarget> targets = HeaderTargets();
  return targets;
}

const std::vector<LayoutTarget>& FreeLabelTargets() {
  static const std::vector<LayoutTarget> targets = Targets(e::FreeLabels.all());
  return targets;
}

const std::vector<LayoutTarget>& FreeLineTargets() {
  static const std::vector<LayoutTarget> targets = Targets(e::FreeLines.all());
  return targets;
}

const std::vector<LayoutTarget>& FooterLayoutTargets() {
  static const std::vector<LayoutTarget> targets = FooterTargets();
  return targets;
}

} // namespace invoice
