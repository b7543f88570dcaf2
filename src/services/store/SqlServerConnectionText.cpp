#include "services/store/SqlServerConnectionText.h"

namespace services {

QString QuotedOdbcValue(const QString& value) {
  QString quoted = value;
  quoted.replace(QLatin1Char('}'), QStringLiteral("}}"));
  return QLatin1Char('{') + quoted + QLatin1Char('}');
}

QString SqlServerConnectionText(const ConnectionSettings& settings, const QString& database,
                                bool driverIsFreeTds) {
  QString text = settings.accessMode == QStringLiteral("SQL")
                     ? QStringLiteral("UID=sa;PWD=") + QuotedOdbcValue(settings.sqlPassword)
                     : QStringLiteral("UID=;PWD=;trusted_connection=yes");
  text += QStringLiteral(";Driver={SQL Server};Server=") + QuotedOdbcValue(settings.sqlServer);
  text += QStringLiteral(";database=") + QuotedOdbcValue(database);
  if (driverIsFreeTds) {
    text += QStringLiteral(";TDS_Version=7.4;Timeout=%1").arg(SqlServerQuerySeconds);
  } else {
    text += QStringLiteral(";DSN=''");
  }
  return text;
}

} // namespace services
