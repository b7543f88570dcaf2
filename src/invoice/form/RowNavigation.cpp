#include "invoice/form/RowNavigation.h"

#include "invoice/page/LinesGrid.h"

#include <algorithm>

namespace invoice {

namespace {

void KeepCurrentRowInView(LinesGrid& grid) {
  const int rows = std::max(1, grid.visibleRows());
  if (grid.bookmark < grid.firstRow) {
    grid.firstRow = grid.bookmark;
  } else if (grid.bookmark >= grid.firstRow + rows) {
    grid.firstRow = grid.bookmark - rows + 1;
  }
}

} // namespace

void NavigateRows(LinesGrid& grid, int index) {
  const int lastRow = grid.lines.rowCount() - 1;
  switch (index) {
  case 0:
    // Before the first row there is no bookmark to go to; the grid stays where it is.
    if (grid.bookmark > 0) {
      --grid.bookmark;
    }
    break;
  case 1:
    if (grid.bookmark < lastRow) {
      ++grid.bookmark;
    }
    break;
  case 2:
    grid.bookmark = std::max(0, lastRow);
    break;
  case 3:
    grid.bookmark = 0;
    break;
  default:
    return;
  }
  KeepCurrentRowInView(grid);
}

} // namespace invoice
