#include "services/store/ConfigStore.h"
#include "services/store/OdbcDriverProbe.h"
#include "services/store/StoreOpener.h"
#include "support/TempShop.h"

#include <QElapsedTimer>
#include <QSqlDatabase>

#include <gtest/gtest.h>

using namespace services;

namespace {

// The test command installs the ODBC drivers; elsewhere these tests are skipped, never passed.
bool odbcRequired() {
  return qEnvironmentVariableIntValue("CAJORA_REQUIRE_ODBC") == 1;
}

#define REQUIRE_OR_SKIP(condition, why)                                                            \
  if (!(condition)) {                                                                              \
    if (odbcRequired()) {                                                                          \
      FAIL() << why;                                                                               \
    }                                                                                              \
    GTEST_SKIP() << why;                                                                           \
  }

struct TimedOpening {
  std::expected<StoreConnection, StoreError> opened;
  qint64 milliseconds = 0;
};

TimedOpening openMainDatabase(const ConnectionSettings& settings) {
  QElapsedTimer timer;
  timer.start();
  auto opened =
      OpenSqlServerConnection(UniqueConnectionName(QStringLiteral("tds")),
                              QStringLiteral("cnPrincipal"), settings, QStringLiteral("QBX"));
  return {std::move(opened), timer.elapsed()};
}

} // namespace

TEST(OdbcStore, SettingsReadAndWriteThroughTheOdbcDriver) {
  REQUIRE_OR_SKIP(QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")), "no QODBC plugin");
  testing_support::TempShop shop;
  const QString name = UniqueConnectionName(QStringLiteral("odbc"));
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
    db.setDatabaseName(QStringLiteral("Driver={SQLite3};Database=") +
                       shop.path(QStringLiteral("qbx.sqlite")));
    REQUIRE_OR_SKIP(db.open(), "SQLite3 ODBC driver not registered");
  }
  const StoreConnection connection(name, StoreDialect(Engine::SqlServer));
  EXPECT_EQ(GetConfigValue(connection, QStringLiteral("CLAVES"), QStringLiteral("ADMINISTRADOR")),
            QStringLiteral("1234"));
  EXPECT_EQ(GetConfigValue(connection, QStringLiteral("PERSONALIZACIÓN GENERAL"),
                           QStringLiteral("PREGUNTAR ALMACÉN")),
            QStringLiteral("False"));
  SetConfigValue(connection, QStringLiteral("PERSONALIZACIÓN LOCAL"), QStringLiteral("ODBC"),
                 QStringLiteral("sí, 'citado'"));
  EXPECT_EQ(
      GetConfigValue(connection, QStringLiteral("PERSONALIZACIÓN LOCAL"), QStringLiteral("ODBC")),
      QStringLiteral("sí, 'citado'"));
  CloseConnection(name);
}

TEST(OdbcStore, AnUnreachableSqlServerFailsQuicklyWithAClearErrorAndNoPassword) {
  REQUIRE_OR_SKIP(OdbcDriverIsFreeTds(), "FreeTDS is not registered as \"SQL Server\"");
  ConnectionSettings settings;
  settings.isSqlServer = true;
  settings.sqlServer = QStringLiteral("127.0.0.1,1");
  settings.accessMode = QStringLiteral("SQL");
  settings.sqlPassword = QStringLiteral("s3cr3t-Pa55");
  const auto [opened, milliseconds] = openMainDatabase(settings);
  EXPECT_LT(milliseconds, 10000);
  ASSERT_FALSE(opened.has_value());
  const QString described = opened.error().describe();
  EXPECT_TRUE(described.contains(QStringLiteral("127.0.0.1,1"))) << described.toStdString();
  EXPECT_FALSE(opened.error().reason.isEmpty());
  EXPECT_FALSE(described.contains(settings.sqlPassword));
  // The refusal comes from the server side, not from the driver rejecting the text.
  EXPECT_FALSE(described.contains(QStringLiteral("Only one between"))) << described.toStdString();
}

TEST(OdbcStore, ANamedInstanceNobodyAnswersForFailsWithinTheLoginTime) {
  REQUIRE_OR_SKIP(OdbcDriverIsFreeTds(), "FreeTDS is not registered as \"SQL Server\"");
  ConnectionSettings settings;
  settings.isSqlServer = true;
  settings.sqlServer = QStringLiteral("127.0.0.1\\NOPE");
  const auto [opened, milliseconds] = openMainDatabase(settings);
  EXPECT_LT(milliseconds, 6000);
  ASSERT_FALSE(opened.has_value());
  EXPECT_TRUE(opened.error().reason.contains(QStringLiteral("NOPE")))
      << opened.error().describe().toStdString();
}
