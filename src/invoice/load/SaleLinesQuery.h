#pragma once

#include "invoice/load/Sale.h"
#include "invoice/load/SaleLine.h"
#include "invoice/load/SaleLoadError.h"

#include "services/money/RegionalSettings.h"
#include "services/store/StoreConnection.h"

#include <QString>

#include <expected>
#include <vector>

namespace invoice {

struct SaleLinesKey {
  SaleSource source = SaleSource::Live;
  qint64 saleCode = 0;      // the header's own key (live and archived)
  qint64 browsedNumber = 0; // the version (archived) or the pre-ticket code
  bool bySeries = false;    // lines carry the series too: join and select on it
  QString series;           // the header's series
};

// The sale's lines in line order; a Store error with the driver's message when the statement
// fails, a DamagedValue error naming the line, column and value when an amount is beyond range.
std::expected<std::vector<SaleLine>, SaleLoadError>
ReadSaleLines(const services::StoreConnection& principal, const SaleLinesKey& key,
              const services::RegionalSettings& regional);

} // namespace invoice
