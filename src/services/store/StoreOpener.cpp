#include "services/store/StoreOpener.h"

#include "services/FileKind.h"
#include "services/store/OdbcDriverProbe.h"
#include "services/store/SqlServerConnectionText.h"
#include "services/store/SqlServerInstanceLookup.h"
#include "services/store/StoreError.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace services {

namespace {

std::expected<StoreConnection, StoreError> refuse(const QString& connectionName, StoreError error) {
  CloseConnection(connectionName);
  return std::unexpected(std::move(error));
}

} // namespace

QString UniqueConnectionName(const QString& role) {
  static QAtomicInt counter;
  return role + QLatin1Char('#') + QString::number(counter.fetchAndAddRelaxed(1));
}

void CloseConnection(const QString& connectionName) {
  if (!QSqlDatabase::contains(connectionName)) {
    return;
  }
  {
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(connectionName);
}

std::expected<StoreConnection, StoreError>
OpenSqliteConnection(const QString& connectionName, const QString& role, const QString& path) {
  const QFileInfo file(path);
  if (const auto kind = DescribeNonRegularFile(path)) {
    return std::unexpected(StoreError{role, path, *kind});
  }
  if (!file.isFile()) {
    return std::unexpected(StoreError{role, path, QStringLiteral("el fichero no existe")});
  }
  // SQLite takes an empty file for an empty database; the shop's store is never empty.
  if (file.size() == 0) {
    return std::unexpected(StoreError{role, path, QStringLiteral("el fichero está vacío")});
  }
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
  db.setDatabaseName(path);
  db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
  if (!db.open()) {
    const QString reason = db.lastError().text();
    db = QSqlDatabase(); // release the handle so the connection can be removed
    return refuse(connectionName, StoreError{role, path, reason});
  }
  // Opening succeeds on any file; reading the catalogue tells a store from a damaged file.
  QSqlQuery probe(db);
  if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
    const QString reason = probe.lastError().text();
    probe = QSqlQuery();
    db = QSqlDatabase();
    return refuse(connectionName, StoreError{role, path, reason});
  }
  return StoreConnection(connectionName, StoreDialect(Engine::Sqlite));
}

std::expected<StoreConnection, StoreError>
OpenSqlServerConnection(const QString& connectionName, const QString& role,
                        const ConnectionSettings& settings, const QString& database) {
  const QString location = settings.sqlServer + QStringLiteral(", base de datos ") + database;
  if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC"))) {
    return std::unexpected(
        StoreError{role, location, QStringLiteral("falta el controlador ODBC de Qt")});
  }
  const bool freeTds = OdbcDriverIsFreeTds();
  ConnectionSettings reachable = settings;
  if (const auto instance = SplitInstanceName(settings.sqlServer); instance && freeTds) {
    const auto port = LookUpInstancePort(*instance, SqlServerLoginSeconds * 1000);
    if (!port) {
      return std::unexpected(StoreError{role, location, port.error()});
    }
    reachable.sqlServer = *port;
  }
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), connectionName);
  db.setDatabaseName(SqlServerConnectionText(reachable, database, freeTds));
  // A server that does not answer must not freeze the counter.
  db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%2")
                           .arg(SqlServerLoginSeconds)
                           .arg(SqlServerQuerySeconds));
  if (!db.open()) {
    const QString reason = WithoutPasswordField(db.lastError().text());
    db = QSqlDatabase();
    return refuse(connectionName, StoreError{role, location, reason});
  }
  return StoreConnection(connectionName, StoreDialect(Engine::SqlServer));
}

} // namespace services
