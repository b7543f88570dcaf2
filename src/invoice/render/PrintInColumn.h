#pragma once

#include <QVariant>

namespace invoice {

class ColumnDevice;

// What becomes of a text wider than its column: cut until it fits, or printed whole past the
// column's edges (a figure, which must not lose a digit).
enum class ColumnOverflow { Cut, PrintWhole };

// Prints `value` in a column of `width` twips starting at the device's current x: cut until it
// fits (unless printed whole), placed left (0), right (1) or centred (2), or by the column type
// (3: texts left, dates centred, anything else right); the current x ends at the column's right
// edge. A right-aligned text loses its start, any other its end.
void PrintInColumn(ColumnDevice& device, const QVariant& value, int alignment, double width,
                   int columnType, ColumnOverflow overflow = ColumnOverflow::Cut);

} // namespace invoice
