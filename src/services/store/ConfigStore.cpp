#include "services/store/ConfigStore.h"

#include "services/store/SettingsCatalogue.h"
#include "services/store/TransactionGuard.h"

#include <QSqlError>
#include <QSqlQuery>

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
};

std::expected<ConfigRow, QString> selectConfigRow(const StoreConnection& connection,
                                                  const QString& group, const QString& variable) {
  QSqlDatabase db = connection.database();
  if (!db.isOpen()) {
    return std::unexpected(QStringLiteral("la base de datos no está abierta"));
  }
  QSqlQuery query(db);
  query.setForwardOnly(true);
  query.prepare(QStringLiteral("SELECT Valor FROM Config WHERE Grupo = ? AND Variable = ?"));
  query.addBindValue(group);
  query.addBindValue(variable);
  if (!query.exec()) {
    return std::unexpected(query.lastError().text());
  }
  if (!query.next()) {
    return ConfigRow{};
  }
  const QVariant value = query.value(0);
  return ConfigRow{true, value.isNull() ? QString() : value.toString()};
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
  const std::optional<QString> added = AddConfigDefault(connection, group, variable);
  if (added && transaction.isActive()) {
    transaction.commit();
  }
  return added.value_or(QString());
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
    written = AddConfigDefault(connection, group, variable, value).has_value();
  } else {
    QSqlQuery update(connection.database());
    update.prepare(QStringLiteral("UPDATE Config SET Valor = ? WHERE Grupo = ? AND Variable = ?"));
    update.addBindValue(value.isNull() ? QStringLiteral("") : value);
    update.addBindValue(group);
    update.addBindValue(variable);
    written = update.exec();
  }
  if (written && transaction.isActive()) {
    transaction.commit();
  }
}

std::optional<QString> AddConfigDefault(const StoreConnection& connection, const QString& group,
                                        const QString& variable,
                                        const std::optional<QString>& defaultValue) {
  QString value = defaultValue.value_or(defaultFor(group, variable));
  if (value.isNull()) {
    value = QStringLiteral("");
  }
  QSqlDatabase db = connection.database();
  if (!db.isOpen()) {
    return std::nullopt;
  }
  QSqlQuery insert(db);
  insert.prepare(QStringLiteral("INSERT INTO Config (grupo, Variable, Valor) VALUES (?, ?, ?)"));
  insert.addBindValue(group);
  insert.addBindValue(variable);
  insert.addBindValue(value);
  if (!insert.exec()) {
    return std::nullopt;
  }
  return value;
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
