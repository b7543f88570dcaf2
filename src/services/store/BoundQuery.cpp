#include "services/store/BoundQuery.h"

#include <QSqlError>

namespace services {

std::expected<QSqlQuery, QString> RunBoundQuery(const StoreConnection& connection,
                                                const QString& sql, const QVariantList& values) {
  QSqlQuery query(connection.database());
  query.setForwardOnly(true);
  if (!query.prepare(sql)) {
    // A missing table or column shows here; binding would only say the parameters do not match.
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

} // namespace services
