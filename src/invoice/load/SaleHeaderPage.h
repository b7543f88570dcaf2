#pragma once

#include "invoice/load/Sale.h"
#include "invoice/load/SaleLoadSettings.h"
#include "invoice/page/PageModel.h"

#include "services/money/RegionalSettings.h"

#include <QSqlRecord>
#include <QString>

namespace invoice {

// What the header row of a sale puts on the page and keeps on the Sale.
struct SaleHeaderContext {
  const services::RunSettings& run;
  const SaleLoadSettings& settings;
  services::RegionalSettings regional;
  bool keepPaymentParts = false; // the payment text of the page foot names the payment
  QString sellerName;
};

// The header values the printing and fiscal work read later.
void KeepHeaderValues(const QSqlRecord& header, Sale& sale, const SaleHeaderContext& context);
// Date, seller, copy label, totals, tax bands, company and client blocks, commercial name.
void ShowHeader(PageModel& page, const QSqlRecord& header, const Sale& sale,
                const SaleHeaderContext& context);

// The column's value, or an invalid value when the store's table lacks the column.
QVariant HeaderField(const QSqlRecord& header, const QString& column);
// A date shown on the page: "dd/MM/yyyy", empty when the store holds none.
QString PageDateText(const QVariant& value);
// True when the page shows a cancelled Portuguese sale: its fourth client box then holds the
// "ANULADA" mark (followed by the stored line), which is the page's decoration, not client data.
bool ShowsCancelledSale(const PageModel& page);

} // namespace invoice
