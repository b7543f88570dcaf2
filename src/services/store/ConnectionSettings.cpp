#include "services/store/ConnectionSettings.h"

namespace services {

QString ConnectionSettings::mainDatabaseOrDefault() const {
  return mainDatabase.isEmpty() ? QStringLiteral("QBX") : mainDatabase;
}

QString ConnectionSettings::dataDatabaseOrDefault() const {
  return dataDatabase.isEmpty() ? QStringLiteral("DATA") : dataDatabase;
}

} // namespace services
