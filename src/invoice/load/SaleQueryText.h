#pragma once

#include "services/store/StoreDialect.h"

#include <QString>

namespace invoice {

// "column=?" comparing texts without regard to case, as the shop's engines compare codes and
// series (SQL Server's default collation already does; the embedded store needs telling).
QString SaleTextEquals(const QString& column, const services::StoreDialect& dialect);

} // namespace invoice
