#pragma once

#include "services/store/StoreDialect.h"

#include <QString>
#include <QVariant>

namespace services {

// Date and time literals for the few statements that still carry them as text; new code binds
// dates instead. A value that is no date gives `nullText`.
QString SqlDate(const QVariant& date, const StoreDialect& dialect,
                const QString& delimiter = QStringLiteral("#"), bool withTime = false,
                const QString& nullText = QStringLiteral("null"));
QString SqlTime(const QVariant& value, const QString& delimiter = QStringLiteral("#"));
// Reads the date forms the store and the operator use: ISO text, day/month/year, date values.
QDateTime ParseStoreDateTime(const QVariant& value);

} // namespace services
