#include "services/store/StoreError.h"

#include <QRegularExpression>

namespace services {

QString StoreError::describe() const {
  return QStringLiteral("No se pudo abrir %1 (%2): %3").arg(connection, location, reason);
}

QString WithoutPasswordField(const QString& driverMessage) {
  // A quoted value runs to the brace that is not doubled; a plain one to the next ";".
  static const QRegularExpression passwordField(
      QStringLiteral(R"((\bPWD\s*=\s*)(\{(?:[^}]|\}\})*\}?|[^;]*))"),
      QRegularExpression::CaseInsensitiveOption);
  QString text = driverMessage;
  text.replace(passwordField, QStringLiteral("\\1***"));
  return text;
}

} // namespace services
