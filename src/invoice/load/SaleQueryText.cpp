/*
 * Builds a bound equality condition, adding a case-insensitive collation only when the dialect
 * reports the embedded SQLite engine.
 */
#include "invoice/load/SaleQueryText.h"

namespace invoice {

QString SaleTextEquals(const QString& column, const services::StoreDialect& dialect) {
  QString condition = column + QStringLiteral("=?");
  if (dialect.engine() == services::Engine::Sqlite) {
    condition += QStringLiteral(" COLLATE NOCASE");
  }
  return condition;
}

} // namespace invoice
