#include "services/store/OdbcDriverProbe.h"

#include "services/ProfileFile.h"

#include <QDir>

namespace services {

bool OdbcDriverIsFreeTds(const QString& driverName) {
#ifdef Q_OS_WIN
  Q_UNUSED(driverName);
  return false;
#else
  const QString folder = qEnvironmentVariableIsSet("ODBCSYSINI")
                             ? qEnvironmentVariable("ODBCSYSINI")
                             : QStringLiteral("/etc");
  const QString driver = ProfileFile::load(QDir(folder).filePath(QStringLiteral("odbcinst.ini")))
                             .value(driverName, QStringLiteral("Driver"));
  return driver.contains(QStringLiteral("tdsodbc"), Qt::CaseInsensitive);
#endif
}

} // namespace services
