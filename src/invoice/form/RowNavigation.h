#pragma once

namespace invoice {

struct LinesGrid;

// `cmdNavegadorUsuario(index)`: 0 one row back, 1 one row on (not past the last line), 2 the last
// line, 3 the first line; any other index does nothing. The grid scrolls so the current row stays
// in view.
void NavigateRows(LinesGrid& grid, int index);

} // namespace invoice
