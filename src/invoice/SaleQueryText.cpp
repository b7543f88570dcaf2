#include "invoice/SaleQueryText.h"

#include <QSqlError>

namespace invoice {

QString SaleTextEquals(const QString& column, const services::StoreDialect& dialect) {
  QString condition = column + QStringLiteral("=?");
  if (dialect.engine() == services::Engine::Sqlite) {
    condition += QStringLiteral(" COLLATE NOCASE");
  }
  return condition;
}

std::expected<QSqlQuery, QString> RunSaleQuery(const services::StoreConnection& connection,
                                               const QString& statement,
                                               const QVariantList& values) {
  QSqlQuery query(connection.database());
  query.setForwardOnly(true);
  if (!query.prepare(statement)) {
    return std::unexpected(query.lastError().text());
  }
  for (const QVariant& value : values) {
    query.addBindValue(value);
  }
  if (!query.exec()) {
    return std::unexpected(query.lastError().text());
  }
  return query;
}

} // namespace invoice
