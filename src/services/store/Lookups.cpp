#include "services/store/Lookups.h"

#include "services/Dialogs.h"
#include "services/money/Conversions.h"
#include "services/store/BoundQuery.h"
#include "services/store/StoreDialect.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <iterator>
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

bool isTextKey(const LookupKey& key) {
  return key.value.typeId() == QMetaType::QString;
}

// The keys as a condition with its bound values; on the embedded store each text key narrows by
// LIKE and is compared exactly once the row is read.
QString whereClause(const LookupKeys& keys, const StoreDialect& dialect, QVariantList& values) {
  QStringList conditions;
  for (const LookupKey& key : keys) {
    if (isTextKey(key)) {
      conditions << dialect.textKeyCondition(key.column);
      values << dialect.textKeyBinding(key.value.toString());
    } else {
      conditions << key.column + QStringLiteral(" = ?");
      values << key.value;
    }
  }
  return conditions.join(QStringLiteral(" AND "));
}

// The text keys the embedded store could only narrow: they are read back with the row.
LookupKeys keysToCheck(const LookupKeys& keys, Engine engine) {
  LookupKeys check;
  if (engine == Engine::Sqlite) {
    std::copy_if(keys.cbegin(), keys.cend(), std::back_inserter(check), isTextKey);
  }
  return check;
}

bool rowHoldsKeys(const QSqlQuery& query, int firstKeyColumn, const LookupKeys& check,
                  const StoreDialect& dialect) {
  for (qsizetype i = 0; i < check.size(); ++i) {
    const QString stored = query.value(firstKeyColumn + static_cast<int>(i)).toString();
    if (!dialect.holdsTextKey(stored, check.at(i).value.toString())) {
      return false;
    }
  }
  return true;
}

int runLookup(const StoreConnection& connection, const QString& table, const QStringList& columns,
              const LookupKeys& keys, std::span<QVariant* const> results, Dialogs& dialogs) {
  if (!connection.database().isOpen()) {
    return reportFailure({3704, QStringLiteral("La conexión con la base de datos está cerrada.")},
                         dialogs);
  }
  const Engine engine = connection.dialect().engine();
  QStringList selectList;
  for (qsizetype i = 0; i < columns.size(); ++i) {
    selectList << columns.at(i) + QStringLiteral(" as ") + Aliases.at(i);
  }
  const LookupKeys check = keysToCheck(keys, engine);
  for (const LookupKey& key : check) {
    selectList << key.column;
  }
  QVariantList values;
  const QString where = whereClause(keys, connection.dialect(), values);
  auto query =
      ExecuteBoundQuery(connection,
                        QStringLiteral("Select ") + selectList.join(QStringLiteral(" , ")) +
                            QStringLiteral(" from ") + table + QStringLiteral(" where ") + where,
                        values);
  if (!query) {
    bool numeric = false;
    const int native = query.error().nativeErrorCode().toInt(&numeric);
    return reportFailure({numeric ? static_cast<qint16>(native) : -1, query.error().text()},
                         dialogs);
  }
  const int firstKeyColumn = static_cast<int>(columns.size());
  while (query->next()) {
    if (rowHoldsKeys(*query, firstKeyColumn, check, connection.dialect())) {
      for (qsizetype i = 0; i < static_cast<qsizetype>(results.size()); ++i) {
        assignByType(*results[static_cast<size_t>(i)], query->value(static_cast<int>(i)));
      }
      return 0;
    }
  }
  return reportFailure({NoCurrentRecordError,
                        QStringLiteral("BOF o EOF es True, o el registro actual se eliminó. "
                                       "La operación solicitada requiere un registro actual.")},
                       dialogs);
}

} // namespace

int LookupValue(const StoreConnection& connection, const QString& table, const QString& column,
                const LookupKeys& keys, QVariant& result, Dialogs& dialogs) {
  QVariant* const results[] = {&result};
  return runLookup(connection, table, {column}, keys, results, dialogs);
}

int LookupValues2(const StoreConnection& connection, const QString& table, const QString& column1,
                  const QString& column2, const LookupKeys& keys, QVariant& result1,
                  QVariant& result2, Dialogs& dialogs) {
  QVariant* const results[] = {&result1, &result2};
  return runLookup(connection, table, {column1, column2}, keys, results, dialogs);
}

int LookupValues3(const StoreConnection& connection, const QString& table, const QString& column1,
                  const QString& column2, const QString& column3, const LookupKeys& keys,
                  QVariant& result1, QVariant& result2, QVariant& result3, Dialogs& dialogs) {
  QVariant* const results[] = {&result1, &result2, &result3};
  return runLookup(connection, table, {column1, column2, column3}, keys, results, dialogs);
}

} // namespace services
