/*
 * Turns a sale into a cash-sale document while this terminal holds the signer lock. begin takes
 * the lock and wraps it in a step, which owns the lock for as long as the step object lives.
 * convert reads the sale's fiscal columns and either returns what is already stored or numbers,
 * signs and writes the sale in one update. claimOriginal uses a guarded update so that only one
 * run wins the original copy, and GiveBackOriginal undoes a won claim. Every failure carries a
 * kind that picks the title and message shown, plus the raw reason.
 */
#include "fiscal/CashSaleStep.h"

#include "fiscal/DocumentNumbering.h"
#include "fiscal/DocumentSigning.h"
#include "fiscal/StoreDateValues.h"
#include "services/money/Conversions.h"
#include "services/store/BoundQuery.h"
#include "services/store/SqlLiterals.h"

#include <QDateTime>

namespace fiscal {

namespace {

const QString CashSaleTitle = QStringLiteral("Venda dinheiro");
const QString CreditNoteTitle = QStringLiteral("Nota de crédito");
const QString SigningFailureTitle = QStringLiteral("CAJORA PT");
const QString SigningFailureMessage =
    QStringLiteral("Ocorreu o erro (123). Contacte a assistência técnica do CAJORA.");
const QString PrintedMark = QStringLiteral("S");

// Store failures show a fixed title and a bare error. Numbering and Signing both use the signing
// title: Signing with the support message, Numbering with its own text. The reason is kept
// unchanged for the log.
FiscalFailure Failure(FiscalFailureKind kind, const QString& reason) {
  FiscalFailure failure;
  failure.kind = kind;
  failure.reason = reason;
  if (kind == FiscalFailureKind::Store) {
    failure.title = QStringLiteral("usrConvertirVD");
    failure.message = QStringLiteral("ERROR.");
  } else {
    failure.title = SigningFailureTitle;
    failure.message = kind == FiscalFailureKind::Signing
                          ? SigningFailureMessage
                          : QStringLiteral("Não foi possível numerar o documento.");
  }
  return failure;
}

// A null or unparsable store value gives an empty text, not a fallback date.
QString DateText(const QVariant& value) {
  const QDateTime parsed = services::ParseStoreDateTime(value);
  return parsed.isValid() ? parsed.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString TimeText(const QVariant& value) {
  const QDateTime parsed = services::ParseStoreDateTime(value);
  return parsed.isValid() ? parsed.time().toString(QStringLiteral("HH:mm:ss")) : QString();
}

// The sale's fiscal columns, read inside the step so a document numbered by another terminal a
// moment ago is seen as numbered.
struct SaleFiscalColumns {
  QString documentNumber;
  QString creditNote;
  QString series;
  QVariant documentDate;
  QVariant documentTime;
  QString signature;
  QVariant saleDate;
  QVariant saleTime;
};

// Number and credit note are trimmed, so a value of only spaces counts as empty and the sale is
// treated as unnumbered. The series is kept as stored, and the dates stay raw for DateText and
// TimeText to parse.
std::expected<SaleFiscalColumns, QString> ReadSale(const services::StoreConnection& principal,
                                                   qint64 saleKey) {
  auto query = services::RunBoundQuery(
      principal,
      QStringLiteral("SELECT CodigoDeFactura, codigoNC, Serie, FechaDeFactura, HoraDeFactura, "
                     "RSAvd, Fecha, hora FROM Facturas WHERE Codigo = ?"),
      {saleKey});
  if (!query) {
    return std::unexpected(query.error());
  }
  if (!query->next()) {
    return std::unexpected(QStringLiteral("no existe la venta %1").arg(saleKey));
  }
  return SaleFiscalColumns{services::NzText(query->value(0)).trimmed(),
                           services::NzText(query->value(1)).trimmed(),
                           services::NzText(query->value(2)),
                           query->value(3),
                           query->value(4),
                           services::NzText(query->value(5)),
                           query->value(6),
                           query->value(7)};
}

} // namespace

CashSaleStep::CashSaleStep(const FiscalContext& context, std::unique_ptr<SignerLock> lock)
    : m_context(context), m_lock(std::move(lock)) {}

// The lock is taken before the step is built, so every CashSaleStep holds it; a wait that fails
// becomes a Signing failure carrying the lock's reason.
std::expected<std::unique_ptr<CashSaleStep>, FiscalFailure>
CashSaleStep::begin(const FiscalContext& context) {
  auto lock = SignerLock::acquire(context.dataFolder, context.lockWait);
  if (!lock) {
    return std::unexpected(Failure(FiscalFailureKind::Signing, lock.error()));
  }
  return std::unique_ptr<CashSaleStep>(new CashSaleStep(context, std::move(*lock)));
}

std::expected<FiscalDocument, FiscalFailure> CashSaleStep::convert(qint64 saleKey,
                                                                   services::Money shownTotal) {
  const auto sale = ReadSale(m_context.principal, saleKey);
  if (!sale) {
    return std::unexpected(Failure(FiscalFailureKind::Store, sale.error()));
  }
  // This check comes before the credit-note check, so a sale holding both is shown as the stored
  // cash sale; in either stored case nothing is written.
  if (!sale->documentNumber.isEmpty()) {
    return FiscalDocument{.kind = FiscalDocumentKind::StoredCashSale,
                          .title = CashSaleTitle,
                          .numberText = sale->documentNumber,
                          .dateText = DateText(sale->documentDate),
                          .timeText = TimeText(sale->documentTime),
                          .signature = sale->signature};
  }
  if (!sale->creditNote.isEmpty()) {
    // A credit note has no dates of its own: it is shown with the sale's.
    return FiscalDocument{.kind = FiscalDocumentKind::CreditNote,
                          .title = CreditNoteTitle,
                          .numberText = sale->creditNote,
                          .dateText = DateText(sale->saleDate),
                          .timeText = TimeText(sale->saleTime),
                          .signature = QString()};
  }
  // Only a sale with neither a number nor a credit note is numbered.
  return numberAndSign(saleKey, sale->series, shownTotal);
}

std::expected<FiscalDocument, FiscalFailure>
CashSaleStep::numberAndSign(qint64 saleKey, const QString& series, services::Money shownTotal) {
  // The number is chosen under the lock, so no other terminal can take it before the update below
  // writes it.
  const auto number = NextInvoiceNumber(m_context.principal, m_context.switches,
                                        m_context.switches.zSeriesSelected, series);
  if (!number) {
    return std::unexpected(Failure(FiscalFailureKind::Numbering, number.error()));
  }
  // One clock reading gives both the date and the time, so they cannot fall on different days; for
  // example, 14:05:09.730 is signed and stored as 14:05:09.
  const QDateTime now = m_context.clock.now();
  const QDate date = now.date();
  // The store keeps whole seconds; the signature must cover what is stored.
  const QTime time(now.time().hour(), now.time().minute(), now.time().second());
  SigningInput input;
  input.series = series;
  input.number = *number;
  input.documentDate = date;
  input.entryDate = date;
  input.entryTime = time;
  input.total = shownTotal;
  // A signing failure here returns before anything is written, so the number just chosen is not
  // used up.
  const auto signedDocument = SignDocument(m_context.principal, m_context.signer, input);
  if (!signedDocument) {
    return std::unexpected(Failure(FiscalFailureKind::Signing, signedDocument.error()));
  }
  // The engine decides how the date and time values are bound.
  const services::Engine engine = m_context.principal.dialect().engine();
  // Number, date, time and signature in one statement: a document is never left half written.
  auto written = services::RunBoundQuery(
      m_context.principal,
      QStringLiteral("UPDATE Facturas SET CodigoDeFactura = ?, FechaDeFactura = ?, "
                     "HoraDeFactura = ?, RSAvd = ? WHERE Codigo = ?"),
      {*number, StoreDateValue(date, engine), StoreTimeValue(time, engine),
       signedDocument->signature, saleKey});
  if (!written) {
    return std::unexpected(Failure(FiscalFailureKind::Store, written.error()));
  }
  // A driver that cannot count rows says -1; only a count of none means the sale is gone.
  if (written->numRowsAffected() == 0) {
    return std::unexpected(
        Failure(FiscalFailureKind::Store, QStringLiteral("no existe la venta %1").arg(saleKey)));
  }
  // The texts are built from the values just written rather than re-read, in the same dd/MM/yyyy
  // and HH:mm:ss forms that DateText and TimeText give.
  return FiscalDocument{.kind = FiscalDocumentKind::NewCashSale,
                        .title = CashSaleTitle,
                        .numberText = QString::number(*number),
                        .dateText = date.toString(QStringLiteral("dd/MM/yyyy")),
                        .timeText = time.toString(QStringLiteral("HH:mm:ss")),
                        .signature = signedDocument->signature};
}

// Reads the mark first and returns without writing when it is already "S"; otherwise the guarded
// update's row count decides whether this run won the original.
std::expected<OriginalClaim, QString> CashSaleStep::claimOriginal(qint64 saleKey) {
  auto read = services::RunBoundQuery(
      m_context.principal, QStringLiteral("SELECT ImpresaA4A5 FROM Facturas WHERE Codigo = ?"),
      {saleKey});
  if (!read) {
    return std::unexpected(read.error());
  }
  if (!read->next()) {
    return std::unexpected(QStringLiteral("no existe la venta %1").arg(saleKey));
  }
  OriginalClaim claim;
  claim.saleKey = saleKey;
  claim.previousMark = read->value(0);
  // The read is finished before the update runs on the same connection.
  read->finish();
  // When the sale is already marked, original stays false, so this run prints a second copy.
  if (services::NzText(claim.previousMark) == PrintedMark) {
    return claim;
  }
  // Set only where it is not set: of two runs that get this far only one changes the row.
  auto marked = services::RunBoundQuery(
      m_context.principal,
      QStringLiteral("UPDATE Facturas SET ImpresaA4A5 = ? WHERE Codigo = ? AND "
                     "(ImpresaA4A5 IS NULL OR ImpresaA4A5 <> ?)"),
      {PrintedMark, saleKey, PrintedMark});
  if (!marked) {
    return std::unexpected(marked.error());
  }
  // Inside the step the mark was just read unset, so only a count of none (another program set
  // it in between) loses the original; a driver that cannot count says -1.
  claim.original = marked->numRowsAffected() != 0;
  return claim;
}

std::expected<FiscalDocument, FiscalFailure>
ConvertToCashSale(const FiscalContext& context, qint64 saleKey, services::Money shownTotal) {
  // The step, and the lock it owns, are destroyed when this function returns, so the lock covers
  // the conversion only.
  auto step = CashSaleStep::begin(context);
  if (!step) {
    return std::unexpected(step.error());
  }
  return (*step)->convert(saleKey, shownTotal);
}

// Restores only while the mark still reads "S". If another run has changed it since, the update
// matches no row, and that is not reported as an error.
std::expected<void, QString> GiveBackOriginal(const services::StoreConnection& principal,
                                              const OriginalClaim& claim) {
  // A claim that won no original set no mark, so nothing is put back.
  if (!claim.original) {
    return {};
  }
  // A mark that was Null goes back to Null, typed as text for engines that want a type.
  const QVariant previous =
      claim.previousMark.isNull() ? QVariant(QMetaType::fromType<QString>()) : claim.previousMark;
  auto restored = services::RunBoundQuery(
      principal,
      QStringLiteral("UPDATE Facturas SET ImpresaA4A5 = ? WHERE Codigo = ? AND ImpresaA4A5 = ?"),
      {previous, claim.saleKey, PrintedMark});
  if (!restored) {
    return std::unexpected(restored.error());
  }
  return {};
}

} // namespace fiscal
