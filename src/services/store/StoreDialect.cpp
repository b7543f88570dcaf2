#include "services/store/StoreDialect.h"

#include "services/store/TextKeyMatch.h"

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

QString StoreDialect::textKeyCondition(const QString& column) const {
  return TextKeyCondition(column, m_engine);
}

QString StoreDialect::textKeyBinding(const QString& wanted) const {
  return TextKeyBinding(wanted, m_engine);
}

bool StoreDialect::holdsTextKey(const QString& stored, const QString& wanted) const {
  return m_engine == Engine::SqlServer || SameTextKey(stored, wanted);
}

} // namespace services
