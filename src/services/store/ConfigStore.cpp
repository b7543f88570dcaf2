#include "services/store/ConfigStore.h"

#include "services/store/BoundQuery.h"
#include "services/store/SettingsCatalogue.h"
#include "services/store/TextKeyMatch.h"
#include "services/store/TransactionGuard.h"

#include <QHash>
#include <QMutex>
#include <QSqlDatabase>

#include <utility>
#include <vector>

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

QString configError(const QString& group, const QString& variable, const QString& reason) {
  return QStringLiteral("tabla Config, %1 / %2: %3").arg(group, variable, reason);
}

// Names compare by the store dialect's text-key rule.
std::expected<ConfigRow, QString> selectConfigRow(const StoreConnection& connection,
                                                  const QString& group, const QString& variable) {
  QSqlDatabase db = connection.database();
  if (!db.isOpen()) {
    return std::unexpected(
        configError(group, variable, QStringLiteral("la base de datos no está abierta")));
  }
  const StoreDialect& dialect = connection.dialect();
  auto query = RunBoundQuery(connection,
                             QStringLiteral("SELECT Grupo, Variable, Valor FROM Config WHERE ") +
                                 dialect.textKeyCondition(QStringLiteral("Grupo")) +
                                 QStringLiteral(" AND ") +
                                 dialect.textKeyCondition(QStringLiteral("Variable")),
                             {dialect.textKeyBinding(group), dialect.textKeyBinding(variable)});
  if (!query) {
    return std::unexpected(configError(group, variable, query.error()));
  }
  while (query->next()) {
    const QString storedGroup = query->value(0).toString();
    const QString storedVariable = query->value(1).toString();
    if (dialect.holdsTextKey(storedGroup, group) &&
        dialect.holdsTextKey(storedVariable, variable)) {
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

struct KeptRow {
  QString group;
  QString variable;
  QString value;
};

// The rows kept for each deferring connection, by connection name.
struct DeferredRows {
  QMutex mutex;
  QHash<QString, std::vector<KeptRow>> byConnection;
};

DeferredRows& Deferred() {
  static DeferredRows deferred;
  return deferred;
}

bool SameSetting(const KeptRow& row, const QString& group, const QString& variable) {
  return SameTextKey(row.group, group) && SameTextKey(row.variable, variable);
}

// The kept value of the pair; nullopt when the connection does not defer. A first read of a
// missing pair keeps it with its default.
std::optional<QString> KeepMissingRow(const StoreConnection& connection, const QString& group,
                                      const QString& variable) {
  DeferredRows& deferred = Deferred();
  const QMutexLocker lock(&deferred.mutex);
  const auto found = deferred.byConnection.find(connection.name());
  if (found == deferred.byConnection.end()) {
    return std::nullopt;
  }
  for (const KeptRow& row : *found) {
    if (SameSetting(row, group, variable)) {
      return row.value;
    }
  }
  const QString value = defaultFor(group, variable);
  found->push_back({group, variable, value});
  return value;
}

std::vector<KeptRow> TakeKeptRows(const StoreConnection& connection) {
  DeferredRows& deferred = Deferred();
  const QMutexLocker lock(&deferred.mutex);
  const auto found = deferred.byConnection.find(connection.name());
  if (found == deferred.byConnection.end()) {
    return {};
  }
  return std::exchange(*found, {});
}

void ForgetKeptRow(const StoreConnection& connection, const QString& group,
                   const QString& variable) {
  DeferredRows& deferred = Deferred();
  const QMutexLocker lock(&deferred.mutex);
  const auto found = deferred.byConnection.find(connection.name());
  if (found != deferred.byConnection.end()) {
    std::erase_if(*found, [&](const KeptRow& row) { return SameSetting(row, group, variable); });
  }
}

} // namespace

void DeferNewConfigRows(const StoreConnection& connection) {
  DeferredRows& deferred = Deferred();
  const QMutexLocker lock(&deferred.mutex);
  if (!deferred.byConnection.contains(connection.name())) {
    deferred.byConnection.insert(connection.name(), {});
  }
}

std::expected<void, QString> WriteDeferredConfigRows(const StoreConnection& connection) {
  for (const KeptRow& row : TakeKeptRows(connection)) {
    // Another terminal may have added the row since it was read: it counts, and is not doubled.
    const auto stored = selectConfigRow(connection, row.group, row.variable);
    if (!stored) {
      return std::unexpected(stored.error());
    }
    if (!stored->found) {
      if (const auto added = insertConfigRow(connection, row.group, row.variable, row.value);
          !added) {
        return std::unexpected(added.error());
      }
    }
  }
  return {};
}

void FlushDeferredConfigRows(const StoreConnection& connection) {
  DeferredRows& deferred = Deferred();
  bool anyKept = false;
  {
    const QMutexLocker lock(&deferred.mutex);
    const auto found = deferred.byConnection.find(connection.name());
    anyKept = found != deferred.byConnection.end() && !found->empty();
  }
  if (anyKept) {
    TransactionGuard transaction(connection, TransactionGuard::Mode::Write);
    if (transaction.isActive() && WriteDeferredConfigRows(connection)) {
      transaction.commit();
    }
  }
  const QMutexLocker lock(&deferred.mutex);
  deferred.byConnection.remove(connection.name());
}

std::expected<QString, QString> ReadConfigValue(const StoreConnection& connection,
                                                const QString& group, const QString& variable) {
  // Nearly every read finds its row: that needs no transaction (a run reads dozens of settings).
  if (const auto row = selectConfigRow(connection, group, variable); !row || row->found) {
    return row ? std::expected<QString, QString>(row->value) : std::unexpected(row.error());
  }
  if (const auto kept = KeepMissingRow(connection, group, variable)) {
    return *kept;
  }
  // Looking for the row again and adding it is one write: another program must not add the same
  // row in between, so the write lock is taken first.
  TransactionGuard transaction(connection, TransactionGuard::Mode::Write);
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
  ForgetKeptRow(connection, group, variable); // written here with its value
  TransactionGuard transaction(connection, TransactionGuard::Mode::Write);
  if (!transaction.isActive() || !WriteDeferredConfigRows(connection)) {
    return;
  }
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
  // A refused write changed nothing; the kept rows written before it still count.
  (void)written;
  transaction.commit();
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
