#include "script/Error.h"

namespace script {

QString Error::toString() const {
  const QString kindText =
      kind == Kind::Syntax ? QStringLiteral("Syntax error") : QStringLiteral("Runtime error");
  return QStringLiteral("%1 %2 at line %3, column %4: %5")
      .arg(kindText)
      .arg(number)
      .arg(line)
      .arg(column)
      .arg(description);
}

} // namespace script
