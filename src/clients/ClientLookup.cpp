/*
 * Reads the client entry form's data by key through bound queries, each keeping only the first row
 * it finds. FirstRow runs the query and steps onto its first row, so a query that cannot run and
 * one with no rows look the same to every caller. The readers then turn column values into text
 * with NzText.
 */
#include "clients/ClientLookup.h"

#include "services/money/Conversions.h"
#include "services/store/BoundQuery.h"

#include <QSqlQuery>
#include <QVariant>

namespace clients {

namespace {

// The first row of a read, or nothing when it finds none or cannot run.
std::optional<QSqlQuery> FirstRow(const services::StoreConnection& connection, const QString& sql,
                                  const QString& key) {
  auto query = services::RunBoundQuery(connection, sql, {key});
  if (!query || !query->next()) {
    return std::nullopt;
  }
  // The query is moved out with its cursor already on the first row, so callers read value(n)
  // without calling next().
  return std::move(*query);
}

} // namespace

std::optional<StoredClient> FindStoredClient(const services::StoreConnection& data,
                                             const QString& key, bool portugueseMode) {
  // Libre5 is selected only in Portuguese mode, and value(4) is read under the same test, so the
  // shorter select never reads a fifth column.
  const QString columns = portugueseMode ? QStringLiteral("Libre1,Libre2,Libre3,Libre4,Libre5")
                                         : QStringLiteral("Libre1,Libre2,Libre3,Libre4");
  const auto row = FirstRow(
      data, QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM Clientes WHERE Libre1=?"),
      key);
  if (!row) {
    return std::nullopt;
  }
  return StoredClient{services::NzText(row->value(0)), services::NzText(row->value(1)),
                      services::NzText(row->value(2)), services::NzText(row->value(3)),
                      portugueseMode ? services::NzText(row->value(4)) : QString()};
}

bool ClienteDeBaja(const services::StoreConnection& data, const QString& key) {
  return FirstRow(data,
                  QStringLiteral("SELECT Cliente FROM Clientes WHERE Observaciones LIKE "
                                 "'%BAJA%' AND Libre1=?"),
                  key)
      .has_value();
}

std::optional<std::array<QString, 3>> CargarDeHistorico(const services::StoreConnection& principal,
                                                        const QString& key) {
  // Older point-of-sale versions kept the key in the fourth client line, newer ones in the first.
  const QString reads[] = {
      QStringLiteral("SELECT Cliente1,Cliente2,Cliente3 FROM Facturas WHERE Cliente4=? "
                     "ORDER BY Fecha DESC"),
      QStringLiteral("SELECT Cliente2,Cliente3,Cliente4 FROM Facturas WHERE Cliente1=? "
                     "ORDER BY Fecha DESC"),
      QStringLiteral("SELECT Cliente1,Cliente2,Cliente3 FROM ClientesOld WHERE Cliente4=?"),
      QStringLiteral("SELECT Cliente2,Cliente3,Cliente4 FROM ClientesOld WHERE Cliente1=?"),
  };
  // The reads run in order and the first that yields a row wins. The invoice reads sort by Fecha
  // descending, so the newest invoice for the key supplies the lines, and ClientesOld is tried
  // only when no invoice matches.
  for (const QString& sql : reads) {
    if (const auto row = FirstRow(principal, sql, key)) {
      return std::array<QString, 3>{services::NzText(row->value(0)),
                                    services::NzText(row->value(1)),
                                    services::NzText(row->value(2))};
    }
  }
  return std::nullopt;
}

QString ReadObservations(const services::StoreConnection& data, const QString& key) {
  const auto row =
      FirstRow(data, QStringLiteral("SELECT Observaciones FROM Clientes WHERE Libre1=?"), key);
  // No row gives an empty string, the same as a client whose observations are empty.
  return row ? services::NzText(row->value(0)) : QString();
}

} // namespace clients
