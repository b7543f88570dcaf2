#pragma once

#include "fiscal/FiscalContext.h"
#include "fiscal/FiscalDocument.h"
#include "fiscal/SignerLock.h"
#include "services/money/Money.h"

#include <QString>

#include <expected>
#include <memory>

namespace fiscal {

// One terminal's turn at the shop's fiscal documents: while it lasts no other terminal numbers,
// signs or claims an original, so two documents never share a number and each signature chains
// its true predecessor. Begin it, convert and claim what is needed, and let it go.
class CashSaleStep {
 public:
  // Waits for the other terminals' steps; a Signing failure when the wait runs out.
  static std::expected<std::unique_ptr<CashSaleStep>, FiscalFailure>
  begin(const FiscalContext& context);

  // The sale with key `saleKey` as a cash-sale document. An unnumbered sale is numbered, signed
  // over `shownTotal` (the total as the page shows it) and written; a sale numbered before, or a
  // credit note, is returned as stored. On any failure nothing is written.
  std::expected<FiscalDocument, FiscalFailure> convert(qint64 saleKey, services::Money shownTotal);

  // Marks the sale printed on a page printer when no run has done so yet: the run that marks it
  // prints the original, every other run a second copy.
  std::expected<OriginalClaim, QString> claimOriginal(qint64 saleKey);

 private:
  CashSaleStep(const FiscalContext& context, std::unique_ptr<SignerLock> lock);

  std::expected<FiscalDocument, FiscalFailure> numberAndSign(qint64 saleKey, const QString& series,
                                                             services::Money shownTotal);

  FiscalContext m_context;
  std::unique_ptr<SignerLock> m_lock;
};

// A step that only converts the sale, for callers that print nothing themselves.
std::expected<FiscalDocument, FiscalFailure>
ConvertToCashSale(const FiscalContext& context, qint64 saleKey, services::Money shownTotal);

// Puts back the printed mark an original claim set, when the original could not be printed;
// nothing when the claim won no original or another run has changed the mark since.
std::expected<void, QString> GiveBackOriginal(const services::StoreConnection& principal,
                                              const OriginalClaim& claim);

} // namespace fiscal
