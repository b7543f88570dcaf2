#pragma once

#include "services/store/StoreConnection.h"
#include "services/store/StoreDialect.h"

#include <QSqlQuery>
#include <QVariantList>

#include <expected>

#include <QString>

namespace invoice {

// "column=?" comparing texts without regard to case, as the shop's engines compare codes and
// series (SQL Server's default collation already does; the embedded store needs telling).
QString SaleTextEquals(const QString& column, const services::StoreDialect& dialect);

// Runs a read of the program's own SQL with every outside value bound behind "?", forward only;
// the driver's message when it fails.
std::expected<QSqlQuery, QString> RunSaleQuery(const services::StoreConnection& connection,
                                               const QString& statement,
                                               const QVariantList& values);

} // namespace invoice
