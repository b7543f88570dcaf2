#pragma once

#include "services/money/Money.h"

#include <QString>

namespace invoice {

// One line of the sale as the store holds it, for the work that recomputes what the grid shows
// (unit prices of Portuguese documents, VAT added for display).
struct SaleLine {
  services::Money units;
  QString productCode;
  QString product;
  services::Money subtotal;
  services::Money taxRate;
  int row = 0; // the line's row in the lines table; a price-detail row may follow it
};

} // namespace invoice
