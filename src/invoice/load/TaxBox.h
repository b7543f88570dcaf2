#pragma once

#include "services/money/RegionalSettings.h"

namespace invoice {

class PageModel;
struct Sale;

// A certified Portuguese document: Portuguese mode and a document number (not "0").
bool IsPortugueseDocument(const Sale& sale);

// Which of the tax band boxes and the "Impuestos incluidos" note the page shows, and where the note
// stands. The bands go with the breakdown display and with every Portuguese document; the note
// goes with amounts shown VAT included (never on a pre-ticket or a Portuguese document). A
// Portuguese document also shows unit prices in the amount column.
void ApplyTaxBox(PageModel& page, const Sale& sale, int currencyDecimals,
                 const services::RegionalSettings& regional = services::RegionalSettings());

// `printControls`: the amount column of a Portuguese document shows each line's unit price, its
// subtotal divided by its units, in the money format.
void printControls(PageModel& page, const Sale& sale, int currencyDecimals,
                   const services::RegionalSettings& regional = services::RegionalSettings());

} // namespace invoice
