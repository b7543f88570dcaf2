#include "startup/SqlPasswordDefaults.h"

#include "services/ProfileFile.h"

namespace startup {

SqlPasswordDefaults SqlPasswordDefaults::load(const QString& applicationFolder) {
  SqlPasswordDefaults defaults;
  const QString file = QStringLiteral("cajora-a4a5.ini");
  const QString section = QStringLiteral("SqlServer");
  defaults.markerFilePassword =
      services::ReadProfileString(applicationFolder, file, section,
                                  QStringLiteral("DefaultPassword"), defaults.markerFilePassword);
  defaults.settingsFilePassword = services::ReadProfileString(
      applicationFolder, file, section, QStringLiteral("SettingsFilePassword"),
      defaults.settingsFilePassword);
  return defaults;
}

} // namespace startup
