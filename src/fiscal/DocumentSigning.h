#pragma once

#include "fiscal/Signer.h"
#include "fiscal/SigningText.h"
#include "services/store/StoreConnection.h"

#include <QString>

#include <expected>

namespace fiscal {

// The stored signature of the document numbered `number` - 1 in `series`, which the next
// signature chains; empty for number 1 and when the series has no such document. Finding none is
// the normal outcome for a gap, so nothing is shown to the operator.
std::expected<QString, QString> PreviousSignature(const services::StoreConnection& principal,
                                                  const QString& series, qint64 number);

struct SignedDocument {
  QString signingText;
  QString signature;
};

// Signs the document described by `input`, chaining the stored signature of its predecessor (the
// input's own previousSignature is replaced). The reason when the predecessor cannot be read or
// the signer gives no signature.
std::expected<SignedDocument, QString> SignDocument(const services::StoreConnection& principal,
                                                    Signer& signer, SigningInput input);

} // namespace fiscal
