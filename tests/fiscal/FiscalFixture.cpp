/*
 * Helpers shared by the fiscal tests: one installs a shell script as the folder's signer, the
 * other reads chosen columns of one sale.
 */
#include "FiscalFixture.h"

#include "services/store/BoundQuery.h"

#include <QDir>
#include <QFile>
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
  // Owner read, write and execute, so the signer can be started.
  script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QVariantList SaleColumns(const services::StoreConnection& principal, qint64 key,
                         const QString& columns) {
  auto query = services::RunBoundQuery(principal,
                                       QStringLiteral("SELECT ") + columns +
                                           QStringLiteral(" FROM Facturas WHERE Codigo = ?"),
                                       {key});
  // EXPECT rather than ASSERT, since ASSERT cannot return from a function that returns a value; a
  // failed query yields an empty list.
  EXPECT_TRUE(query.has_value()) << (query ? "" : query.error().toStdString());
  QVariantList values;
  // Only the first matching row is read.
  if (query && query->next()) {
    for (int i = 0; i < query->record().count(); ++i) {
      values << query->value(i);
    }
  }
  return values;
}

} // namespace fiscal_testing
