#include "services/store/SaleLookup.h"

#include "services/store/BoundQuery.h"

#include <QSqlDatabase>

#include <algorithm>

namespace services {

namespace {

bool hasTable(const QSqlDatabase& db, const QString& table) {
  const QStringList tables = db.tables(QSql::AllTables); // a view may stand for the table
  return std::any_of(tables.begin(), tables.end(), [&table](const QString& name) {
    return name.compare(table, Qt::CaseInsensitive) == 0;
  });
}

} // namespace

std::expected<bool, QString> SaleExists(const StoreConnection& principal, qint64 code) {
  const QSqlDatabase db = principal.database();
  if (!db.isOpen()) {
    return std::unexpected(QStringLiteral("la base de datos principal no está abierta"));
  }
  auto query = RunBoundQuery(
      principal, QStringLiteral("SELECT Codigo FROM Facturas WHERE Codigo = ?"), {code});
  if (query) {
    return query->next();
  }
  if (!hasTable(db, QStringLiteral("Facturas"))) {
    return false;
  }
  return std::unexpected(QStringLiteral("tabla Facturas: ") + query.error());
}

} // namespace services
