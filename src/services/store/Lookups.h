#pragma once

#include "services/store/StoreConnection.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace services {

class Dialogs;

// One-row lookups. `table`, the column expressions and `condition` are the program's own SQL;
// every value from outside goes into `bindings` behind "?" placeholders of the condition.
// A result variable that holds a text receives the value as text (Null: empty); any other
// receives the value, Null as 0. Returns 0, or the error number after showing "ERROR: n/text".
int LookupValue(const StoreConnection& connection, const QString& table, const QString& column,
                const QString& condition, QVariant& result, Dialogs& dialogs,
                const QVariantList& bindings = {});
int LookupValues2(const StoreConnection& connection, const QString& table, const QString& column1,
                  const QString& column2, const QString& condition, QVariant& result1,
                  QVariant& result2, Dialogs& dialogs, const QVariantList& bindings = {});
int LookupValues3(const StoreConnection& connection, const QString& table, const QString& column1,
                  const QString& column2, const QString& column3, const QString& condition,
                  QVariant& result1, QVariant& result2, QVariant& result3, Dialogs& dialogs,
                  const QVariantList& bindings = {});

// The error number reported when the lookup finds no row.
inline constexpr int NoCurrentRecordError = 3021;

} // namespace services
