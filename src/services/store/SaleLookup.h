#pragma once

#include "services/store/StoreConnection.h"

#include <QString>

#include <expected>

namespace services {

// Whether the sale `code` is a row of Facturas. A store without that table holds no sale (false,
// like a code that is not there); any other failure of the store is an error, never taken for a
// missing sale.
std::expected<bool, QString> SaleExists(const StoreConnection& principal, qint64 code);

} // namespace services
