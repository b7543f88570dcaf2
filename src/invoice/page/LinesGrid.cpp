/*
 * Counts the grid's whole rows below its header band, or none when the row height isn't positive.
 */
#include "invoice/page/LinesGrid.h"

#include <algorithm>

namespace invoice {

int LinesGrid::visibleRows() const {
  if (rowHeight <= 0) {
    return 0;
  }
  // Default grid: (4095 − 285) / 285 gives 13 rows. The max keeps a header taller than the grid
  // from giving a negative count.
  return std::max(0, (height - headerHeight()) / rowHeight);
}

} // namespace invoice
