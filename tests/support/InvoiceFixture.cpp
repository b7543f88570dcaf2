#include "support/InvoiceFixture.h"

#include "DemoShop.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

namespace testing_support {

namespace {

constexpr const char* StoreMarker = "-- store:";

// Runs `statements` on the SQLite file at `path` through a connection of its own.
void RunStatements(const QString& path, const QStringList& statements) {
  const QString name = QStringLiteral("fixture-") + QUuid::createUuid().toString();
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
    // One transaction: a fixture file is written in one go instead of a disk sync per row.
    db.transaction();
    QSqlQuery query(db);
    for (const QString& statement : statements) {
      EXPECT_TRUE(query.exec(statement))
          << query.lastError().text().toStdString() << ": " << statement.toStdString();
    }
    db.commit();
  }
  QSqlDatabase::removeDatabase(name);
}

} // namespace

InvoiceFixture::InvoiceFixture() {
  QDir(folder()).mkpath(QStringLiteral("work"));
  for (const char* storeName : {"qbx", "data", "profile", "master"}) {
    const QString name = QString::fromLatin1(storeName);
    const auto created = demo::CreateStoreFile(storeFile(name), name);
    EXPECT_TRUE(created.has_value()) << (created ? "" : created.error().toStdString());
  }
}

InvoiceFixture::~InvoiceFixture() = default;

QString InvoiceFixture::storeFile(const QString& storeName) const {
  if (storeName == QStringLiteral("data")) {
    return services::DataStoreFile(folder());
  }
  if (storeName == QStringLiteral("profile")) {
    return services::ProfileStoreFile(QDir(folder()).filePath(QStringLiteral("work")));
  }
  if (storeName == QStringLiteral("master")) {
    return services::MasterStoreFile(folder());
  }
  return services::MainStoreFile(folder());
}

void InvoiceFixture::applyFile(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  apply(QString::fromUtf8(file.readAll()));
}

void InvoiceFixture::apply(const QString& sqlText) {
  QString storeName = QStringLiteral("qbx");
  QStringList statements;
  QString statement;
  const auto flush = [&] {
    if (!statements.isEmpty()) {
      RunStatements(storeFile(storeName), statements);
      statements.clear();
    }
  };
  for (const QString& line : sqlText.split(QLatin1Char('\n'))) {
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(QLatin1String(StoreMarker))) {
      flush();
      storeName = trimmed.mid(static_cast<qsizetype>(qstrlen(StoreMarker))).trimmed();
      continue;
    }
    if (trimmed.startsWith(QStringLiteral("--")) || trimmed.isEmpty()) {
      continue;
    }
    statement += line + QLatin1Char('\n');
    if (trimmed.endsWith(QLatin1Char(';'))) {
      statements << statement.trimmed();
      statement.clear();
    }
  }
  flush();
}

services::Store& InvoiceFixture::store() {
  if (!m_store) {
    services::ConnectionSettings settings;
    settings.applicationFolder = folder();
    settings.windowsFolder = folder();
    m_store = std::make_unique<services::Store>();
    const auto opened =
        m_store->open(settings, {folder(), QDir(folder()).filePath(QStringLiteral("work"))});
    EXPECT_TRUE(opened.has_value()) << (opened ? "" : opened.error().describe().toStdString());
  }
  return *m_store;
}

QString InvoiceFixturePath(const QString& name) {
  return QDir(QStringLiteral(CAJORA_INVOICE_FIXTURES)).filePath(name);
}

} // namespace testing_support
