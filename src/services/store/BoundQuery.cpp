#include "services/store/BoundQuery.h"

namespace services {

std::expected<QSqlQuery, QSqlError> ExecuteBoundQuery(const StoreConnection& connection,
                                                      const QString& sql,
                                                      const QVariantList& values) {
  QSqlQuery query(connection.database());
  query.setForwardOnly(true);
  if (!query.prepare(sql)) {
    // A missing table or column shows here; binding would only say the parameters do not match.
    return std::unexpected(query.lastError());
  }
  for (const QVariant& value : values) {
    query.addBindValue(value);
  }
  if (!query.exec()) {
    return std::unexpected(query.lastError());
  }
  return query;
}

std::expected<QSqlQuery, QString> RunBoundQuery(const StoreConnection& connection,
                                                const QString& sql, const QVariantList& values) {
  auto query = ExecuteBoundQuery(connection, sql, values);
  if (!query) {
    return std::unexpected(query.error().text());
  }
  return std::move(*query);
}

} // namespace services
