#pragma once

#include "services/store/StoreConnection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <expected>

namespace services {

// Runs one statement of the program's own SQL with every outside value bound to its "?" in order,
// read forward only; the driver's error, number included, when it cannot be prepared or run.
std::expected<QSqlQuery, QSqlError> ExecuteBoundQuery(const StoreConnection& connection,
                                                      const QString& sql,
                                                      const QVariantList& values);

// As ExecuteBoundQuery, for callers that need only the driver's message.
std::expected<QSqlQuery, QString> RunBoundQuery(const StoreConnection& connection,
                                                const QString& sql, const QVariantList& values);

} // namespace services
