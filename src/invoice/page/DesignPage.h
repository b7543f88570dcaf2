#pragma once

#include "invoice/page/PageModel.h"

namespace invoice {

// The invoice page as the form is laid out before the sale, the settings or the layout files touch
// it: every element in drawing order with its design geometry in twips, its kind, font, border and
// alignment, and the lines grid with its five columns.
PageModel CreateDesignPage();

} // namespace invoice
