#include "services/FileLookup.h"

#include <QDir>
#include <QFileInfo>

namespace services {

bool IsPlainFileName(const QString& fileName) {
  return !fileName.isEmpty() && !fileName.contains(QLatin1Char('/')) &&
         !fileName.contains(QLatin1Char('\\')) && fileName != QStringLiteral(".") &&
         fileName != QStringLiteral("..") && !fileName.contains(QLatin1Char(':'));
}

std::optional<QString> FindEntryNoCase(const QString& folder, const QString& fileName) {
  if (folder.isEmpty() || !IsPlainFileName(fileName)) {
    return std::nullopt;
  }
  const QDir dir(folder);
  const QString exact = dir.filePath(fileName);
  const QFileInfo exactInfo(exact);
  if ((exactInfo.exists() || exactInfo.isSymLink()) && !exactInfo.isDir()) {
    return exact;
  }
  // System: links to devices and pipes are listed too, so a reader can name them and refuse them.
  const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& entry : entries) {
    if (entry.compare(fileName, Qt::CaseInsensitive) == 0 &&
        !QFileInfo(dir.filePath(entry)).isDir()) {
      return dir.filePath(entry);
    }
  }
  return std::nullopt;
}

std::optional<QString> FindFileNoCase(const QString& folder, const QString& fileName) {
  const auto entry = FindEntryNoCase(folder, fileName);
  // Only a regular file counts: a link to a device or a pipe is no shop file.
  if (entry && QFileInfo(*entry).isFile()) {
    return entry;
  }
  return std::nullopt;
}

bool MarkerFileExists(const QString& folder, const QString& fileName) {
  return FindFileNoCase(folder, fileName).has_value();
}

} // namespace services
