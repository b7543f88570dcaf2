#include "services/store/ConfigStore.h"

#include <QSqlError>
#include <QSqlQuery>

namespace services {

namespace {

QString defaultFor(const QString& group, const QString& variable) {
  if (group == QStringLiteral("PERSONALIZACIÓN GENERAL") &&
      variable == QStringLiteral("PREGUNTAR ALMACÉN")) {
    return QStringLiteral("False");
  }
  return {};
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
  const auto row = selectConfigRow(connection, group, variable);
  if (!row) {
    return std::unexpected(row.error());
  }
  if (row->found) {
    return row->value;
  }
  return AddConfigDefault(connection, group, variable).value_or(QString());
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
  const auto row = selectConfigRow(connection, group, variable);
  if (!row) {
    return;
  }
  if (!row->found) {
    AddConfigDefault(connection, group, variable, value);
    return;
  }
  QSqlQuery update(connection.database());
  update.prepare(QStringLiteral("UPDATE Config SET Valor = ? WHERE Grupo = ? AND Variable = ?"));
  update.addBindValue(value);
  update.addBindValue(group);
  update.addBindValue(variable);
  update.exec();
}

std::optional<QString> AddConfigDefault(const StoreConnection& connection, const QString& group,
                                        const QString& variable,
                                        const std::optional<QString>& defaultValue) {
  const QString value = defaultValue.value_or(defaultFor(group, variable));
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

} // namespace services
