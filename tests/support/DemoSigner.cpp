#include "support/DemoSigner.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testing_support {

QString InstallDemoSigner(const QString& folder) {
  QProcess install;
  install.start(QStringLiteral(CAJORA_DEMO_SIGNER_DIR "/install-demo-signer.sh"), {folder});
  const bool finished = install.waitForFinished(60'000);
  EXPECT_TRUE(finished && install.exitCode() == 0) << install.readAllStandardError().toStdString();
  return finished && install.exitCode() == 0
             ? QString::fromUtf8(install.readAllStandardOutput()).trimmed()
             : QString();
}

bool VerifiedByDemoKey(const QString& publicKey, const QString& text, const QString& signature) {
  QTemporaryDir dir;
  QFile raw(dir.filePath(QStringLiteral("signature.bin")));
  if (!raw.open(QIODevice::WriteOnly)) {
    return false;
  }
  raw.write(QByteArray::fromBase64(signature.toLatin1()));
  raw.close();
  QProcess verify;
  verify.start(QStringLiteral("openssl"),
               {QStringLiteral("dgst"), QStringLiteral("-sha1"), QStringLiteral("-verify"),
                publicKey, QStringLiteral("-signature"), raw.fileName()});
  verify.write(text.toUtf8());
  verify.closeWriteChannel();
  return verify.waitForFinished(30'000) && verify.exitCode() == 0;
}

} // namespace testing_support
