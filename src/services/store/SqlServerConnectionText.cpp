#include "services/store/SqlServerConnectionText.h"

namespace services {

QString ConnectionSettings::mainDatabaseOrDefault() const {
  return mainDatabase.isEmpty() ? QStringLiteral("QBX") : mainDatabase;
}

QString ConnectionSettings::dataDatabaseOrDefault() const {
  return dataDatabase.isEmpty() ? QStringLiteral("DATA") : dataDatabase;
}

QString SqlServerConnectionText(const ConnectionSettings& settings, const QString& database,
                                bool driverIsFreeTds) {
  QString text = settings.accessMode == QStringLiteral("SQL")
                     ? QStringLiteral("UID=sa;PWD=") + settings.sqlPassword
                     : QStringLiteral("UID=;PWD=;trusted_connection=yes");
  text += QStringLiteral(";Driver={SQL Server};Server=") + settings.sqlServer;
  text += QStringLiteral(";database=") + database;
  if (!driverIsFreeTds) {
    text += QStringLiteral(";DSN=''");
  }
  return text;
}

} // namespace services
