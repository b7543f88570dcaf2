/*
 * Formats a layout file's fault as one log line, naming the line only when it is known.
 */
#include "invoice/layout/LayoutFileError.h"

namespace invoice {

QString LayoutFileError::toString() const {
  const QString where =
      line > 0 ? QStringLiteral("%1, línea %2").arg(fileName).arg(line) : fileName;
  return QStringLiteral("Archivo de diseño %1: %2. El resto de este archivo no se aplica.")
      .arg(where, message);
}

} // namespace invoice
