#include "services/store/StoreConnection.h"

namespace services {

StoreConnection::StoreConnection(QString connectionName, StoreDialect dialect)
    : m_name(std::move(connectionName)), m_dialect(dialect) {}

QSqlDatabase StoreConnection::database() const {
  if (m_name.isEmpty() || !QSqlDatabase::contains(m_name)) {
    return {};
  }
  return QSqlDatabase::database(m_name, false);
}

bool StoreConnection::isOpen() const {
  return database().isOpen();
}

} // namespace services
