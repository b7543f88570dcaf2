/*
 * Writes the closing flag into the application folder from the sale key and series, refusing any
 * name that contains "..".
 */
#include "invoice/form/ClosingFlag.h"

#include "services/FileLookup.h"

#include <QDir>
#include <QFile>

namespace invoice {

bool WriteClosingFlag(const QString& applicationFolder, const QString& saleKey,
                      const QString& series) {
  const QString name =
      QStringLiteral("a4_") + (saleKey + series).trimmed() + QStringLiteral(".flag");
  if (!services::IsPlainFileName(name) || name.contains(QStringLiteral(".."))) {
    return false;
  }
  QFile flag(QDir(applicationFolder).filePath(name));
  if (!flag.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    return false;
  }
  // Succeeds only when all three bytes of the line reached the file; a short write counts as
  // failure.
  return flag.write("-\r\n") == 3;
}

} // namespace invoice
