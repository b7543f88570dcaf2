#include "invoice/PrintJobQuery.h"

#include <QSqlError>

namespace invoice {

std::expected<QSqlQuery, QString> RunBound(const services::StoreConnection& connection,
                                           const QString& statement, const QVariantList& values) {
  QSqlQuery query(connection.database());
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
