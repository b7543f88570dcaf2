#pragma once

#include "fiscal/Signer.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace testing_support {

// Signs in memory: records every signing text and answers "SIG(<text>)" unless told otherwise.
class FakeSigner : public fiscal::Signer {
 public:
  std::function<std::expected<QString, QString>(const QString&)> answer;
  QStringList signedTexts;

  std::expected<QString, QString> sign(const QString& signingText) override;
};

} // namespace testing_support
