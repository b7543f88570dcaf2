/*
 * Records every text it is asked to sign, then answers with the test's answer function when one is
 * set, else with "SIG(" + text + ")".
 */
#include "FakeSigner.h"

namespace fiscal_testing {

std::expected<QString, QString> FakeSigner::sign(const QString& signingText) {
  signedTexts << signingText;
  if (answer) {
    return answer(signingText);
  }
  return QStringLiteral("SIG(") + signingText + QLatin1Char(')');
}

} // namespace fiscal_testing
