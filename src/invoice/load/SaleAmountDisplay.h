#pragma once

#include "invoice/load/Sale.h"
#include "invoice/page/PageModel.h"

#include "services/money/RegionalSettings.h"

#include <QString>

namespace invoice {

// Whether the grid shows the line amounts with their VAT added, from the run's display switches,
// the shop's breakdown setting and the load's breakdown flag. Amounts stored with VAT are always
// shown as stored.
bool ShowsVatAdded(const services::RunSettings& run, const QString& pricesIncludeTax,
                   const QString& breakdownSetting, bool taxBreakdown);

// Puts the VAT-added or breakdown display on the page.
void ApplyAmountDisplay(PageModel& page, Sale& sale, const QString& pricesIncludeTax,
                        const QString& breakdownSetting,
                        const services::RegionalSettings& regional);

// Spanish tickets of a bar or restaurant: two-decimal amounts, the account or table line, and
// the tax-rate column hidden when asked.
void ApplyTableLine(PageModel& page, const Sale& sale, const QString& account,
                    const services::RegionalSettings& regional);

// Portuguese pages show two decimals wherever the store's four would show, and no paid or change
// amounts on a refund.
void ApplyPortugueseTidyUp(PageModel& page, const services::RegionalSettings& regional);

} // namespace invoice
