#include "services/store/Lookups.h"

#include "services/Dialogs.h"
#include "services/money/Conversions.h"

#include <QSqlError>
#include <QSqlQuery>

#include <span>

namespace services {

namespace {

const QStringList Aliases = {QStringLiteral("valVKJval"), QStringLiteral("valVKJval2"),
                             QStringLiteral("valVKJval3")};

struct LookupFailure {
  int number;
  QString description;
};

int reportFailure(const LookupFailure& failure, Dialogs& dialogs) {
  dialogs.message(MessageKind::Critical, QString(),
                  QStringLiteral("ERROR: ") + QString::number(failure.number) + QLatin1Char('/') +
                      failure.description);
  return failure.number;
}

void assignByType(QVariant& target, const QVariant& value) {
  if (target.typeId() == QMetaType::QString) {
    target = NzText(value);
  } else if (target.typeId() == QMetaType::QVariantList) {
    target = value;
  } else {
    target = NullToZero(value);
  }
}

int runLookup(const StoreConnection& connection, const QString& table, const QStringList& columns,
              const QString& condition, std::span<QVariant* const> results, Dialogs& dialogs,
              const QVariantList& bindings) {
  QStringList selectList;
  for (qsizetype i = 0; i < columns.size(); ++i) {
    selectList << columns.at(i) + QStringLiteral(" as ") + Aliases.at(i);
  }
  QSqlDatabase db = connection.database();
  if (!db.isOpen()) {
    return reportFailure({3704, QStringLiteral("La conexión con la base de datos está cerrada.")},
                         dialogs);
  }
  QSqlQuery query(db);
  query.setForwardOnly(true);
  query.prepare(QStringLiteral("Select ") + selectList.join(QStringLiteral(" , ")) +
                QStringLiteral(" from ") + table + QStringLiteral(" where ") + condition);
  for (const QVariant& binding : bindings) {
    query.addBindValue(binding);
  }
  if (!query.exec()) {
    const QSqlError error = query.lastError();
    bool numeric = false;
    const int native = error.nativeErrorCode().toInt(&numeric);
    return reportFailure({numeric ? static_cast<qint16>(native) : -1, error.text()}, dialogs);
  }
  if (!query.next()) {
    return reportFailure({NoCurrentRecordError,
                          QStringLiteral("BOF o EOF es True, o el registro actual se eliminó. "
                                         "La operación solicitada requiere un registro actual.")},
                         dialogs);
  }
  for (qsizetype i = 0; i < static_cast<qsizetype>(results.size()); ++i) {
    assignByType(*results[static_cast<size_t>(i)], query.value(static_cast<int>(i)));
  }
  return 0;
}

} // namespace

int LookupValue(const StoreConnection& connection, const QString& table, const QString& column,
                const QString& condition, QVariant& result, Dialogs& dialogs,
                const QVariantList& bindings) {
  QVariant* const results[] = {&result};
  return runLookup(connection, table, {column}, condition, results, dialogs, bindings);
}

int LookupValues2(const StoreConnection& connection, const QString& table, const QString& column1,
                  const QString& column2, const QString& condition, QVariant& result1,
                  QVariant& result2, Dialogs& dialogs, const QVariantList& bindings) {
  QVariant* const results[] = {&result1, &result2};
  return runLookup(connection, table, {column1, column2}, condition, results, dialogs, bindings);
}

int LookupValues3(const StoreConnection& connection, const QString& table, const QString& column1,
                  const QString& column2, const QString& column3, const QString& condition,
                  QVariant& result1, QVariant& result2, QVariant& result3, Dialogs& dialogs,
                  const QVariantList& bindings) {
  QVariant* const results[] = {&result1, &result2, &result3};
  return runLookup(connection, table, {column1, column2, column3}, condition, results, dialogs,
                   bindings);
}

} // namespace services
