/*
 * Turns a loaded sale into a signed Portuguese document and claims its original copy before
 * printing. convert drops the previous claim and returns AsLoaded when there is nothing to convert
 * and no original to claim. Otherwise it opens one cash-sale step: it converts the sale over the
 * page's total, writes the resulting title, number, date, time and mark onto the page, and then
 * claims the original. A won claim is kept until printingFailed gives it back, so a print that
 * fails leaves the original for a later run.
 */
#include "invoice/print/PortugueseConversion.h"

#include "fiscal/CashSaleStep.h"
#include "invoice/load/CertificationMark.h"
#include "invoice/page/PageElements.h"
#include "invoice/page/PageModel.h"
#include "services/money/Conversions.h"
#include "services/store/Store.h"

namespace invoice {

namespace {

const QString OriginalCopy = QStringLiteral("Original");
const QString SecondCopy = QStringLiteral("Segunda Via");

// Names the page lacks are skipped, so a layout without the element takes no text.
void SetText(PageModel& page, const QString& name, const QString& text) {
  if (PageElement* element = page.find(name)) {
    element->text = text;
  }
}

QString TextOf(const PageModel& page, const QString& name) {
  const PageElement* element = page.find(name);
  return element == nullptr ? QString() : element->text;
}

// Only a page that would print the original has one to claim.
bool ShowsOriginal(const PageModel& page) {
  const PageElement* copy = page.find(elements::CopyLine);
  return copy != nullptr && copy->visible && copy->text.trimmed() == OriginalCopy;
}

// The detailed reason goes only to the log; the operator sees the title and the message.
ConversionFailure FailureOf(const fiscal::FiscalFailure& failure) {
  if (!failure.reason.isEmpty()) {
    qWarning("Portuguese document not made: %s", qUtf8Printable(failure.reason));
  }
  return {failure.title, failure.message};
}

// Any kind other than the two cash-sale kinds maps to CreditNote.
ConvertedDocument KindOf(fiscal::FiscalDocumentKind kind) {
  switch (kind) {
  case fiscal::FiscalDocumentKind::NewCashSale:
    return ConvertedDocument::NewCashSale;
  case fiscal::FiscalDocumentKind::StoredCashSale:
    return ConvertedDocument::StoredCashSale;
  case fiscal::FiscalDocumentKind::CreditNote:
    break;
  }
  return ConvertedDocument::CreditNote;
}

void ShowDocument(const ConversionRequest& request, const fiscal::FiscalDocument& document) {
  PageModel& page = request.page;
  SetText(page, elements::Title, document.title);
  SetText(page, elements::Code, document.numberText);
  SetText(page, elements::Date, document.dateText);
  SetText(page, elements::Time, document.timeText);
  // An empty signature leaves the closing line as it was loaded.
  if (!document.signature.isEmpty()) {
    SetText(page, elements::Closing2, CertificationMark(document.signature));
  }
  // Only a newly made cash sale clears the third closing line; a stored cash sale or a credit note
  // keeps it.
  if (document.kind == fiscal::FiscalDocumentKind::NewCashSale) {
    SetText(page, elements::Closing3, QString());
  }
  // The callback is optional; an empty function is skipped.
  if (request.showCashSaleAmounts) {
    request.showCashSaleAmounts(page);
  }
}

} // namespace

PortugueseConversion::PortugueseConversion(fiscal::Signer& signer, const services::Clock& clock,
                                           fiscal::NumberingSwitches switches, QString dataFolder,
                                           services::RegionalSettings regional,
                                           std::chrono::milliseconds lockWait)
    : m_signer(signer), m_clock(clock), m_switches(switches), m_dataFolder(std::move(dataFolder)),
      m_regional(std::move(regional)), m_lockWait(lockWait) {}

std::expected<ConvertedDocument, ConversionFailure>
PortugueseConversion::convert(const ConversionRequest& request) {
  // Cleared first, so a failure after a later print cannot give back a claim won by an earlier
  // one.
  m_claim.reset();
  // A claim is attempted only when the request asks for one and the copy line is visible and reads
  // Original.
  const bool claims = request.claimsOriginal && ShowsOriginal(request.page);
  if (!request.convertsToCashSale && !claims) {
    return ConvertedDocument::AsLoaded;
  }
  const fiscal::FiscalContext context{
      request.store.principal(), m_signer, m_clock, m_switches, m_dataFolder, m_lockWait};
  auto step = fiscal::CashSaleStep::begin(context);
  if (!step) {
    if (!request.convertsToCashSale) {
      // Nothing to sign: the operator need not hear of the lock; the sale prints as loaded.
      qWarning("The original copy could not be claimed: %s", qUtf8Printable(step.error().reason));
      return ConvertedDocument::AsLoaded;
    }
    return std::unexpected(FailureOf(step.error()));
  }
  ConvertedDocument shown = ConvertedDocument::AsLoaded;
  if (request.convertsToCashSale) {
    // Signed over the total as the page shows it: that is the total the customer reads.
    const services::Money total =
        services::NzCurrency(TextOf(request.page, elements::Total), m_regional);
    const auto document = (*step)->convert(request.saleKey, total);
    if (!document) {
      return std::unexpected(FailureOf(document.error()));
    }
    ShowDocument(request, *document);
    shown = KindOf(document->kind);
  }
  // The claim runs in the same step after the conversion, so a failed conversion returns before
  // anything is claimed.
  if (claims) {
    const auto claim = (*step)->claimOriginal(request.saleKey);
    if (!claim) {
      // Without a claim this run cannot know it holds the original: it prints a second copy.
      qWarning("The original copy could not be claimed: %s", qUtf8Printable(claim.error()));
      SetText(request.page, elements::CopyLine, SecondCopy);
    } else if (!claim->original) {
      SetText(request.page, elements::CopyLine, SecondCopy);
    } else {
      // Kept only when won, so printingFailed gives back only what this run took.
      m_claim = *claim;
    }
  }
  return shown;
}

void PortugueseConversion::printingFailed(const services::Store& store) {
  if (!m_claim) {
    return;
  }
  // A failure to give the claim back is only logged; the claim is dropped either way.
  if (const auto given = fiscal::GiveBackOriginal(store.principal(), *m_claim); !given) {
    qWarning("The original copy could not be given back: %s", qUtf8Printable(given.error()));
  }
  m_claim.reset();
}

} // namespace invoice
