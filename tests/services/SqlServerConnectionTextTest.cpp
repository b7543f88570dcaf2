#include "services/store/SqlServerConnectionText.h"
#include "support/OdbcConnectionTextParser.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace services;
using testing_support::CountOdbcKey;
using testing_support::ParseOdbcConnectionText;

TEST(SqlServerConnectionText, IsBuiltCharacterForCharacter) {
  ConnectionSettings settings;
  settings.sqlServer = QStringLiteral("SERVER\\SQLEXPRESS");
  settings.accessMode = QStringLiteral("SQL");
  settings.sqlPassword = QStringLiteral("*Wzljdmxbt025920");
  EXPECT_EQ(SqlServerConnectionText(settings, settings.mainDatabaseOrDefault()),
            QStringLiteral("UID=sa;PWD={*Wzljdmxbt025920};Driver={SQL Server};"
                           "Server={SERVER\\SQLEXPRESS};database={QBX};DSN=''"));
  settings.accessMode = QStringLiteral("sql"); // only "SQL" logs in as sa
  settings.dataDatabase = QStringLiteral("DATOS2");
  EXPECT_EQ(SqlServerConnectionText(settings, settings.dataDatabaseOrDefault()),
            QStringLiteral("UID=;PWD=;trusted_connection=yes;Driver={SQL Server};"
                           "Server={SERVER\\SQLEXPRESS};database={DATOS2};DSN=''"));
  // FreeTDS: no empty DSN, and pinned to a protocol version whose login never goes out in clear.
  EXPECT_EQ(SqlServerConnectionText(settings, QStringLiteral("DATA"), true),
            QStringLiteral("UID=;PWD=;trusted_connection=yes;Driver={SQL Server};"
                           "Server={SERVER\\SQLEXPRESS};database={DATA};TDS_Version=7.4;"
                           "Timeout=30"));
}

namespace {

// Whatever the settings file holds, the text names one driver, one server, one database and one
// login, and each reads back as the value the file gave.
void expectOneOfEachKey(const ConnectionSettings& settings, bool freeTds) {
  const QString text = SqlServerConnectionText(settings, settings.mainDatabaseOrDefault(), freeTds);
  const auto pairs = ParseOdbcConnectionText(text);
  for (const char* key : {"Driver", "Server", "Database", "UID", "PWD"}) {
    EXPECT_EQ(CountOdbcKey(pairs, QString::fromLatin1(key)), 1)
        << key << " in " << text.toStdString();
  }
  EXPECT_EQ(CountOdbcKey(pairs, QStringLiteral("TDS_Version")), freeTds ? 1 : 0);
  for (const auto& [key, value] : pairs) {
    if (key.compare(QStringLiteral("Driver"), Qt::CaseInsensitive) == 0) {
      EXPECT_EQ(value, QStringLiteral("SQL Server"));
    } else if (key.compare(QStringLiteral("Server"), Qt::CaseInsensitive) == 0) {
      EXPECT_EQ(value, settings.sqlServer);
    } else if (key.compare(QStringLiteral("Database"), Qt::CaseInsensitive) == 0) {
      EXPECT_EQ(value, settings.mainDatabaseOrDefault());
    } else if (key.compare(QStringLiteral("PWD"), Qt::CaseInsensitive) == 0 &&
               settings.accessMode == QStringLiteral("SQL")) {
      EXPECT_EQ(value, settings.sqlPassword);
    }
  }
}

} // namespace

TEST(SqlServerConnectionText, ValuesFromTheShopFilesCannotAddKeys) {
  const QString hostile[] = {
      QStringLiteral("x;Driver={SQLite3};Database=/any/new.db"),
      QStringLiteral("pa}ss;wo{rd"),
      QStringLiteral("}}}};PWD=other"),
      QStringLiteral("{SQLite3}"),
      QStringLiteral("a=b;c"),
      QStringLiteral(""),
  };
  for (const QString& value : hostile) {
    ConnectionSettings settings;
    settings.accessMode = QStringLiteral("SQL");
    settings.sqlServer = value;
    settings.sqlPassword = value;
    settings.mainDatabase = value;
    for (const bool freeTds : {false, true}) {
      expectOneOfEachKey(settings, freeTds);
    }
  }
  // Random lines over the characters the connection-text syntax gives meaning to.
  const QString alphabet = QStringLiteral("{};= aZ\\,'\"");
  QRandomGenerator random(20240611);
  for (int round = 0; round < 500; ++round) {
    QString lines[3];
    for (QString& line : lines) {
      const int length = random.bounded(12);
      for (int i = 0; i < length; ++i) {
        line += alphabet.at(random.bounded(alphabet.size()));
      }
    }
    ConnectionSettings settings;
    settings.accessMode = QStringLiteral("SQL");
    settings.sqlServer = lines[0];
    settings.sqlPassword = lines[1];
    settings.mainDatabase = lines[2];
    expectOneOfEachKey(settings, round % 2 == 0);
  }
}
