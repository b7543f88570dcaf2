#include "services/store/TransactionGuard.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace services {

TransactionGuard::TransactionGuard(const StoreConnection& connection, Mode mode)
    : m_connectionName(connection.name()) {
  QSqlDatabase db = connection.database();
  if (!db.isOpen()) {
    m_beginError = QStringLiteral("la base de datos no está abierta");
    return;
  }
  if (mode == Mode::Write && connection.dialect().engine() == Engine::Sqlite) {
    // The driver's commit and rollback end any transaction, whoever began it.
    QSqlQuery begin(db);
    m_active = begin.exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (!m_active) {
      m_beginError = begin.lastError().text();
    }
    return;
  }
  m_active = db.transaction();
  if (!m_active) {
    m_beginError = db.lastError().text();
  }
}

TransactionGuard::~TransactionGuard() {
  if (m_active) {
    QSqlDatabase::database(m_connectionName, false).rollback();
  }
}

std::expected<void, QString> TransactionGuard::commit() {
  if (!m_active) {
    return std::unexpected(m_beginError.isEmpty() ? QStringLiteral("no hay transacción abierta")
                                                  : m_beginError);
  }
  QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
  m_active = false;
  if (db.commit()) {
    return {};
  }
  const QString reason = db.lastError().text();
  db.rollback();
  return std::unexpected(reason);
}

} // namespace services
