#pragma once

#include "services/store/StoreConnection.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace services {

class Dialogs;

// One column of the looked-up row and the value it must hold. A text value compares without
// regard to case, as the shop's engines compare names and codes; any other value compares as it is.
struct LookupKey {
  QString column;
  QVariant value;
};
using LookupKeys = QList<LookupKey>;

// One-row lookups. `table` and the column names are the program's own SQL; every value from
// outside is a key's value and reaches the store bound. A result variable that holds a text
// receives the value as text (Null: empty); any other receives the value, Null as 0. Returns 0, or
// the error number after showing "ERROR: n/text".
int LookupValue(const StoreConnection& connection, const QString& table, const QString& column,
                const LookupKeys& keys, QVariant& result, Dialogs& dialogs);
int LookupValues2(const StoreConnection& connection, const QString& table, const QString& column1,
                  const QString& column2, const LookupKeys& keys, QVariant& result1,
                  QVariant& result2, Dialogs& dialogs);
int LookupValues3(const StoreConnection& connection, const QString& table, const QString& column1,
                  const QString& column2, const QString& column3, const LookupKeys& keys,
                  QVariant& result1, QVariant& result2, QVariant& result3, Dialogs& dialogs);

// The error number reported when the lookup finds no row.
inline constexpr int NoCurrentRecordError = 3021;

} // namespace services
