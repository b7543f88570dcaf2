#include "services/store/ConfigStore.h"

#include "services/store/BoundQuery.h"
#include "services/store/SettingsCatalogue.h"
#include "services/store/TransactionGuard.h"

#include <QSqlDatabase>

namespace services {

namespace {

QString defaultFor(const QString& group, const QString& variable) {
  const Setting& askWarehouse = settings::AskWarehouse;
  if (group == askWarehouse.group && variable == askWarehouse.variable) {
    return askWarehouse.createdWith;
  }
  // The point-of-sale program reads these rows too and expects text, never Null.
  return QStringLiteral("");
}

struct ConfigRow {
  bool found = false;
  QString value;
  QString group; // the names as the row holds them, for the update
  QString variable;
};

// A LIKE pattern that matches the name without regard to ASCII case, with every other character a
// one-character wildcard: SQLite folds only ASCII letters, so "ó" and "Ó" are told apart in C++.
QString asciiLikePattern(const QString& name) {
  QString pattern;
  for (qsizetype i = 0; i < name.size(); ++i) {
    const QChar c = name.at(i);
    if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\')) {
      pattern += QLatin1Char('\\');
      pattern += c;
    } else if (c.unicode() < 0x80) {
      pattern += c;
    } else {
      pattern += QLatin1Char('_');
      if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
        ++i; // one character, two UTF-16 units
      }
    }
  }
  return pattern;
}

bool sameName(const QString& stored, const QString& wanted) {
  return stored.compare(wanted, Qt::CaseInsensitive) == 0;
}

QString configError(const QString& group, const QString& variable, const QString& reason) {
  return QStringLiteral("tabla Config, %1 / %2: %3").arg(group, variable, reason);
}

// The shop's engines compare names without regard to case (SQL Server's default collation, Jet),
// so a row written "claves" is the row "CLAVES". SQL Server does that itself; the embedded store
// narrows the rows with LIKE and the exact comparison is made here, Unicode letters included.
std::expected<ConfigRow, QString> selectConfigRow(const StoreConnection& connection,
                                                  const QString& group, const QString& variable) {
  QSqlDatabase db = connection.database();
  if (!db.isOpen()) {
    return std::unexpected(
        configError(group, variable, QStringLiteral("la base de datos no está abierta")));
  }
  const bool embedded = connection.dialect().engine() == Engine::Sqlite;
  auto query = RunBoundQuery(
      connection,
      embedded ? QStringLiteral("SELECT Grupo, Variable, Valor FROM Config "
                                "WHERE Grupo LIKE ? ESCAPE '\\' AND Variable LIKE ? ESCAPE '\\'")
               : QStringLiteral("SELECT Grupo, Variable, Valor FROM Config "
                                "WHERE Grupo = ? AND Variable = ?"),
      {embedded ? asciiLikePattern(group) : group,
       embedded ? asciiLikePattern(variable) : variable});
  if (!query) {
    return std::unexpected(configError(group, variable, query.error()));
  }
  while (query->next()) {
    const QString storedGroup = query->value(0).toString();
    const QString storedVariable = query->value(1).toString();
    if (!embedded || (sameName(storedGroup, group) && sameName(storedVariable, variable))) {
      const QVariant value = query->value(2);
      return ConfigRow{true, value.isNull() ? QString() : value.toString(), storedGroup,
                       storedVariable};
    }
  }
  return ConfigRow{};
}

std::expected<QString, QString> insertConfigRow(const StoreConnection& connection,
                                                const QString& group, const QString& variable,
                                                const std::optional<QString>& defaultValue) {
  QString value = defaultValue.value_or(defaultFor(group, variable));
  if (value.isNull()) {
    value = QStringLiteral("");
  }
  QSqlDatabase db = connection.database();
  if (!db.isOpen()) {
    return std::unexpected(
        configError(group, variable, QStringLiteral("la base de datos no está abierta")));
  }
  const auto inserted = RunBoundQuery(
      connection, QStringLiteral("INSERT INTO Config (grupo, Variable, Valor) VALUES (?, ?, ?)"),
      {group, variable, value});
  if (!inserted) {
    return std::unexpected(configError(group, variable, inserted.error()));
  }
  return value;
}

} // namespace

std::expected<QString, QString> ReadConfigValue(const StoreConnection& connection,
                                                const QString& group, const QString& variable) {
  // Looking for the row and adding it when missing is one write: another program must not add the
  // same row in between.
  TransactionGuard transaction(connection);
  const auto row = selectConfigRow(connection, group, variable);
  if (!row) {
    return std::unexpected(row.error());
  }
  if (row->found) {
    return row->value;
  }
  // A row that could not be added is no value: the administrator gate must not take a refused
  // insert for an empty password.
  if (!transaction.isActive()) {
    return std::unexpected(configError(group, variable, transaction.beginError()));
  }
  const auto added = insertConfigRow(connection, group, variable, std::nullopt);
  if (!added) {
    return std::unexpected(added.error());
  }
  if (const auto committed = transaction.commit(); !committed) {
    return std::unexpected(configError(group, variable, committed.error()));
  }
  return *added;
}

QString GetConfigValue(const StoreConnection& connection, const QString& group,
                       const QString& variable) {
  return ReadConfigValue(connection, group, variable).value_or(QString());
}

QString GetConfigVar(const StoreConnection& connection, const QString& group,
                     const QString& variable) {
  return GetConfigValue(connection, group, variable);
}

void SetConfigValue(const StoreConnection& connection, const QString& group,
                    const QString& variable, const QString& value) {
  TransactionGuard transaction(connection);
  const auto row = selectConfigRow(connection, group, variable);
  if (!row) {
    return;
  }
  bool written = false;
  if (!row->found) {
    written = insertConfigRow(connection, group, variable, value).has_value();
  } else {
    written = RunBoundQuery(
                  connection,
                  QStringLiteral("UPDATE Config SET Valor = ? WHERE Grupo = ? AND Variable = ?"),
                  {value.isNull() ? QStringLiteral("") : value, row->group, row->variable})
                  .has_value();
  }
  if (written && transaction.isActive()) {
    transaction.commit();
  }
}

std::optional<QString> AddConfigDefault(const StoreConnection& connection, const QString& group,
                                        const QString& variable,
                                        const std::optional<QString>& defaultValue) {
  const auto added = insertConfigRow(connection, group, variable, defaultValue);
  return added ? std::optional<QString>(*added) : std::nullopt;
}

std::expected<QString, QString> ReadConfigValue(const StoreConnection& connection,
                                                const Setting& setting) {
  return ReadConfigValue(connection, setting.group, setting.variable);
}

QString GetConfigValue(const StoreConnection& connection, const Setting& setting) {
  return GetConfigValue(connection, setting.group, setting.variable);
}

void SetConfigValue(const StoreConnection& connection, const Setting& setting,
                    const QString& value) {
  SetConfigValue(connection, setting.group, setting.variable, value);
}

QString ReadSetting(const StoreConnection& connection, const Setting& setting) {
  const QString value = GetConfigValue(connection, setting);
  return value.isEmpty() ? setting.whenEmpty : value;
}

} // namespace services
