/*
 * Builds one parameterised SELECT for the key's source, runs it on the principal connection and
 * returns only its first row. A missing row and a failed statement come back as different results.
 */
#include "invoice/load/SaleHeaderQuery.h"

#include "invoice/load/SaleQueryText.h"

#include "services/store/BoundQuery.h"

#include <QVariantList>

namespace invoice {

std::expected<std::optional<QSqlRecord>, QString>
ReadSaleHeader(const services::StoreConnection& principal, const SaleKey& key) {
  QString statement;
  QVariantList values;
  switch (key.source) {
  case SaleSource::Live:
    statement = QStringLiteral("SELECT * FROM Facturas WHERE Codigo=?");
    values << key.code;
    // The series filter is added only when the series box is filled, using the dialect's text
    // comparison.
    if (!key.series.isEmpty()) {
      statement +=
          QStringLiteral(" AND ") + SaleTextEquals(QStringLiteral("Serie"), principal.dialect());
      values << key.series;
    }
    break;
  case SaleSource::Archived:
    statement = QStringLiteral("SELECT * FROM FacturasOLD WHERE Codigo=? AND Version=?");
    values << key.code << key.browsedNumber;
    break;
  case SaleSource::Preticket:
    statement = QStringLiteral("SELECT * FROM Pretickets WHERE Codigo=?");
    // Pre-tickets are found by `browsedNumber`; `key.code` is not used for them.
    values << key.browsedNumber;
    break;
  }
  auto query = services::RunBoundQuery(principal, statement, values);
  if (!query) {
    return std::unexpected(query.error());
  }
  // When the statement succeeds but finds no row, an empty optional is returned, not an error.
  if (!query->next()) {
    return std::optional<QSqlRecord>();
  }
  return std::optional<QSqlRecord>(query->record());
}

} // namespace invoice
