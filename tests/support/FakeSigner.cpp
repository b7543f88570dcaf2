#include "support/FakeSigner.h"

namespace testing_support {

std::expected<QString, QString> FakeSigner::sign(const QString& signingText) {
  signedTexts << signingText;
  if (answer) {
    return answer(signingText);
  }
  return QStringLiteral("SIG(") + signingText + QLatin1Char(')');
}

} // namespace testing_support
