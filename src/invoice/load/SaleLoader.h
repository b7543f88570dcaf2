#pragma once

#include "invoice/load/Sale.h"
#include "invoice/load/SaleLoadError.h"
#include "invoice/page/PageModel.h"

#include "services/RunSettings.h"
#include "services/money/RegionalSettings.h"

#include <QString>

#include <expected>

namespace services {
class Dialogs;
class Store;
} // namespace services

namespace invoice {

// Reads the sale the command line names from the open store onto the invoice page and the Sale:
// header, client and company blocks, totals, tax bands and the lines grid. Runs after the design
// page and its captions; the tax box rule, foot texts and logo come after it.
class SaleLoader {
 public:
  SaleLoader(const services::Store& store, services::Dialogs& dialogs,
             const services::RunSettings& run, QString applicationFolder,
             services::RegionalSettings regional = services::RegionalSettings());

  // Fills `page` and `sale` (reset first; `sale.run` is the run's command line). Succeeds with
  // `sale.found` false when the key mode asks for no sale. A missing sale still gets the texts
  // that do not depend on it, then reports NotFound.
  std::expected<void, SaleLoadError> load(PageModel& page, Sale& sale) const;

 private:
  const services::Store& m_store;
  services::Dialogs& m_dialogs;
  services::RunSettings m_run;
  QString m_applicationFolder;
  services::RegionalSettings m_regional;
};

} // namespace invoice
