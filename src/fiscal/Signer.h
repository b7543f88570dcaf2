#pragma once

#include <QString>

#include <expected>

namespace fiscal {

// The certified signing program: it is given the text to sign and answers with the signature.
class Signer {
 public:
  virtual ~Signer() = default;
  // The signature, or why there is none (never an empty signature).
  virtual std::expected<QString, QString> sign(const QString& signingText) = 0;
};

} // namespace fiscal
