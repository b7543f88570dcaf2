#pragma once

#include <QString>
#include <QVariant>

namespace fiscal {

enum class FiscalDocumentKind {
  NewCashSale,    // numbered and signed just now
  StoredCashSale, // numbered before: shown as stored, nothing written
  CreditNote,     // a credit note is never numbered here
};

// What the page shows of the sale's fiscal document.
struct FiscalDocument {
  FiscalDocumentKind kind = FiscalDocumentKind::NewCashSale;
  QString title;      // "Venda dinheiro" or "Nota de crédito"
  QString numberText; // the document number
  QString dateText;   // "dd/MM/yyyy"
  QString timeText;   // "hh:mm:ss"
  QString signature;  // the stored signature ("" for a credit note)
};

// Nothing is written on any of them.
enum class FiscalFailureKind {
  Numbering, // the store could not give a number
  Signing,   // no signature: the signer is missing, late or silent, or its lock was not had
  Store,     // the sale could not be read or written
};

// Why a sale got no document: the message box the page shows ("Ocorreu o erro (123). " for a
// signing failure), and the reason behind it for a log.
struct FiscalFailure {
  FiscalFailureKind kind = FiscalFailureKind::Store;
  QString title;
  QString message;
  QString reason;
};

// The outcome of claiming the "Original" copy of a Portuguese document: there is one in the world.
struct OriginalClaim {
  qint64 saleKey = 0;
  bool original = false; // this run prints the original; otherwise a second copy
  QVariant previousMark; // the printed mark before the claim, put back when printing fails
};

} // namespace fiscal
