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
  const QString section = QStringLiteral("PATH");
  services::StoreFolders folders;
  folders.dataFolder = services::ReadProfileString(windowsFolder, profileFileName, section,
                                                   QStringLiteral("DATABASE"));
  folders.workFolder = services::ReadProfileString(windowsFolder, profileFileName, section,
                                                   QStringLiteral("WORK"), DefaultWorkFolder());
  return folders;
}

} // namespace startup
