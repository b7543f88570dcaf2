#include "FiscalFixture.h"

#include "services/store/BoundQuery.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fiscal_testing {

void WriteSignerScript(const QString& folder, const QString& body) {
  QFile script(QDir(folder).filePath(QStringLiteral("c81011.exe")));
  ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
  script.write("#!/bin/sh\n");
  script.write(body.toUtf8());
  script.write("\n");
  script.close();
  script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QVariantList SaleColumns(const services::StoreConnection& principal, qint64 key,
                         const QString& columns) {
  auto query = services::RunBoundQuery(principal,
                                       QStringLiteral("SELECT ") + columns +
                                           QStringLiteral(" FROM Facturas WHERE Codigo = ?"),
                                       {key});
  EXPECT_TRUE(query.has_value()) << (query ? "" : query.error().toStdString());
  QVariantList values;
  if (query && query->next()) {
    for (int i = 0; i < query->record().count(); ++i) {
      values << query->value(i);
    }
  }
  return values;
}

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

} // namespace fiscal_testing
