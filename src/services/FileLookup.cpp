#include "services/FileLookup.h"

#include <QDir>
#include <QFileInfo>

namespace services {

bool IsPlainFileName(const QString& fileName) {
  return !fileName.isEmpty() && !fileName.contains(QLatin1Char('/')) &&
         !fileName.contains(QLatin1Char('\\')) && fileName != QStringLiteral(".") &&
         fileName != QStringLiteral("..") && !fileName.contains(QLatin1Char(':'));
}

std::optional<QString> FindFileNoCase(const QString& folder, const QString& fileName) {
  if (folder.isEmpty() || !IsPlainFileName(fileName)) {
    return std::nullopt;
  }
  const QDir dir(folder);
  const QString exact = dir.filePath(fileName);
  if (QFileInfo(exact).isFile()) {
    return exact;
  }
  const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
  for (const QString& entry : entries) {
    if (entry.compare(fileName, Qt::CaseInsensitive) == 0) {
      return dir.filePath(entry);
    }
  }
  return std::nullopt;
}

bool MarkerFileExists(const QString& folder, const QString& fileName) {
  return FindFileNoCase(folder, fileName).has_value();
}

} // namespace services
