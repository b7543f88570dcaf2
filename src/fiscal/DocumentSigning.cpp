/*
 * Makes a document's signature a link in its series' chain. The predecessor's stored signature is
 * looked up by number − 1 and series, placed in the signing text, and that text is passed to the
 * signer.
 */
#include "fiscal/DocumentSigning.h"

#include "services/money/Conversions.h"
#include "services/store/BoundQuery.h"
#include "services/store/TextKeyMatch.h"

namespace fiscal {

std::expected<QString, QString> PreviousSignature(const services::StoreConnection& principal,
                                                  const QString& series, qint64 number) {
  // Number 1, and anything below it, starts a chain, so no query is made.
  if (number <= 1) {
    return QString();
  }
  const services::Engine engine = principal.dialect().engine();
  auto query = services::RunBoundQuery(
      principal,
      QStringLiteral("SELECT Serie, RSAvd FROM Facturas WHERE CodigoDeFactura = ? AND ") +
          services::TextKeyCondition(QStringLiteral("Serie"), engine),
      {number - 1, services::TextKeyBinding(series, engine)});
  if (!query) {
    // A chain link signed without its predecessor would be wrong for good: no signature at all.
    return std::unexpected(query.error());
  }
  // The series is re-checked with SameTextKey after the engine's condition, and the first matching
  // row wins; for example, number 42 in series "a" takes row 41 of series "A".
  while (query->next()) {
    if (services::SameTextKey(query->value(0).toString(), series)) {
      return services::NzText(query->value(1));
    }
  }
  return QString();
}

std::expected<SignedDocument, QString> SignDocument(const services::StoreConnection& principal,
                                                    Signer& signer, SigningInput input) {
  auto previous = PreviousSignature(principal, input.series, input.number);
  if (!previous) {
    return std::unexpected(previous.error());
  }
  input.previousSignature = *previous;
  SignedDocument signedDocument;
  signedDocument.signingText = SigningText(input);
  auto signature = signer.sign(signedDocument.signingText);
  if (!signature) {
    return std::unexpected(signature.error());
  }
  // An empty answer counts as a failure, so an empty signature is never returned as signed.
  if (signature->isEmpty()) {
    return std::unexpected(QStringLiteral("el programa de firma respondió sin firma"));
  }
  signedDocument.signature = *signature;
  return signedDocument;
}

} // namespace fiscal
