/*
 * Builds the on-disk path of a sale's TicketBAI QR picture, refusing any piece that could point
 * outside the data folder, and maps the QR size setting to a shrink divisor. TicketBaiQrPath
 * checks the series-plus-number name first, then normalizes the sub-folder through SafeSubFolder
 * before joining the parts.
 */
#include "invoice/load/TicketBaiQr.h"

#include "services/FileLookup.h"

#include <QDir>
#include <QStringList>

namespace invoice {

namespace {

// The shop writes the sub-folder the Windows way; it may hold nested folders but must stay inside
// the data folder.
std::optional<QString> SafeSubFolder(const QString& subFolder) {
  QString relative = subFolder.trimmed();
  relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
  // A leading slash or any colon, as in a drive letter such as C:, would make the path absolute,
  // so it is refused rather than joined.
  if (relative.startsWith(QLatin1Char('/')) || relative.contains(QLatin1Char(':'))) {
    return std::nullopt;
  }
  // Skipping empty parts collapses doubled separators, so " a//b/ " becomes "a/b"; an all-blank
  // sub-folder becomes empty and means the data folder itself.
  const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  if (parts.contains(QStringLiteral(".."))) {
    return std::nullopt;
  }
  return parts.join(QLatin1Char('/'));
}

} // namespace

std::optional<QString> TicketBaiQrPath(const QString& dataFolder, const QString& subFolder,
                                       const QString& series, const QString& number) {
  const QString name = series + number;
  if (name.isEmpty() || !services::IsPlainFileName(name) || name.contains(QStringLiteral(".."))) {
    return std::nullopt;
  }
  const auto sub = SafeSubFolder(subFolder);
  if (!sub) {
    return std::nullopt;
  }
  QDir folder(dataFolder);
  if (!sub->isEmpty()) {
    folder.setPath(folder.filePath(*sub));
  }
  // For series "A" and number "12" this gives the data folder, the sub-folder, then "A12/A12.jpg".
  return folder.filePath(name + QLatin1Char('/') + name + QStringLiteral(".jpg"));
}

int TicketBaiQrDivisor(const QString& sizeSetting) {
  if (sizeSetting == QStringLiteral("2") || sizeSetting == QStringLiteral("4")) {
    return 3;
  }
  if (sizeSetting == QStringLiteral("3")) {
    return 2;
  }
  return 1;
}

} // namespace invoice
