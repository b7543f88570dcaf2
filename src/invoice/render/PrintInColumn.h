#pragma once

#include <QVariant>

namespace invoice {

class ColumnDevice;

// Prints `value` in a column of `width` twips starting at the device's current x: cut until it
// fits, placed left (0), right (1) or centred (2), or by the column type (3: texts left, dates
// centred, anything else right); the current x ends at the column's right edge.
void PrintInColumn(ColumnDevice& device, const QVariant& value, int alignment, double width,
                   int columnType);

} // namespace invoice
