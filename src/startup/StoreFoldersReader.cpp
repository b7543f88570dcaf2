#include "startup/StoreFoldersReader.h"

#include "services/FileLookup.h"
#include "services/ProfileFile.h"

#include <QDir>

namespace startup {

QString DefaultWorkFolder() {
#ifdef Q_OS_WIN
  const QString windir = qEnvironmentVariable("WINDIR");
  return windir.left(1) + QStringLiteral(":\\dorvan");
#else
  return QDir::home().filePath(QStringLiteral("dorvan"));
#endif
}

std::expected<services::StoreFolders, QString> ReadStoreFolders(const QString& windowsFolder,
                                                                const QString& profileFileName) {
  if (!services::IsPlainFileName(profileFileName)) {
    return std::unexpected(QStringLiteral("El nombre del fichero de configuración no es válido: ") +
                           profileFileName);
  }
  const auto path = services::FindEntryNoCase(windowsFolder, profileFileName);
  if (!path) {
    return std::unexpected(
        QStringLiteral("No se encontró el fichero de configuración %1 en la carpeta %2.")
            .arg(profileFileName, windowsFolder));
  }
  const auto profile = services::ProfileFile::read(*path);
  if (!profile) {
    return std::unexpected(QStringLiteral("No se pudo leer el fichero de configuración ") +
                           profile.error());
  }
  const QString section = QStringLiteral("PATH");
  services::StoreFolders folders;
  folders.dataFolder = profile->value(section, QStringLiteral("DATABASE"));
  folders.workFolder = profile->value(section, QStringLiteral("WORK"), DefaultWorkFolder());
  if (folders.dataFolder.isEmpty()) {
    // The shop's stores live in the data folder; an empty one would mean the current folder.
    return std::unexpected(QStringLiteral("El fichero de configuración %1 no indica la carpeta de "
                                          "datos (clave DATABASE de la sección [PATH]).")
                               .arg(*path));
  }
  return folders;
}

} // namespace startup
