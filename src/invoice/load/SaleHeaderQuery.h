#pragma once

#include "invoice/load/Sale.h"

#include "services/store/StoreConnection.h"

#include <QSqlRecord>
#include <QString>

#include <expected>
#include <optional>

namespace invoice {

// Which header row the load asks for. Every number has been checked to be whole before it gets
// here; every value is bound.
struct SaleKey {
  SaleSource source = SaleSource::Live;
  qint64 code = 0;          // the sale code (live and archived)
  QString series;           // live only: the series box, empty for none
  qint64 browsedNumber = 0; // the version (archived) or the pre-ticket code
};

// The header row of the sale, nothing when the store has none, or the driver's message when the
// statement fails.
std::expected<std::optional<QSqlRecord>, QString>
ReadSaleHeader(const services::StoreConnection& principal, const SaleKey& key);

} // namespace invoice
