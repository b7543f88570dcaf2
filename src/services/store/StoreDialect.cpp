#include "services/store/StoreDialect.h"

namespace services {

QString StoreDialect::alwaysFalseCondition() const {
  return m_engine == Engine::SqlServer ? QStringLiteral("1=0") : QStringLiteral("0");
}

QString StoreDialect::deleteStatement(const QString& rest) const {
  return QStringLiteral("DELETE ") + rest;
}

QString StoreDialect::dateLiteralFormat(bool withTime) const {
  if (m_engine == Engine::SqlServer) {
    return withTime ? QStringLiteral("dd/MM/yyyy HH:mm:ss") : QStringLiteral("dd/MM/yyyy");
  }
  // The embedded store keeps dates as ISO text, so literals compare as they are stored.
  return withTime ? QStringLiteral("yyyy-MM-dd HH:mm:ss") : QStringLiteral("yyyy-MM-dd");
}

} // namespace services
