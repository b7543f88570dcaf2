/*
 * Prints one value into a fixed-width column on a ColumnDevice. The value is cut to its shown
 * line, cut further with FittingLength unless printed whole, then placed by moving the device's
 * current x. The current x is finally set to the column's right edge, so consecutive calls lay out
 * a row.
 */
#include "invoice/render/PrintInColumn.h"

#include "invoice/render/ColumnDevice.h"
#include "invoice/render/TextFitting.h"
#include "services/money/Conversions.h"

#include <cmath>

namespace invoice {

using services::ColumnType;
using services::NzText;

namespace {

int alignmentForType(int columnType) {
  switch (static_cast<ColumnType>(columnType)) {
  case ColumnType::VarChar:
  case ColumnType::Char:
  case ColumnType::WideVarChar:
  case ColumnType::LongWideVarChar:
    return 0;
  case ColumnType::Date:
    return 2;
  default:
    return 1;
  }
}

} // namespace

void PrintInColumn(ColumnDevice& device, const QVariant& value, int alignment, double width,
                   int columnType, ColumnOverflow overflow) {
  // Right alignment keeps the end of the text, so a cut drops its start instead.
  const int align = alignment == 3 ? alignmentForType(columnType) : alignment;
  const bool keepEnd = align == 1;
  QString text = ShownLine(NzText(value), keepEnd);
  if (overflow == ColumnOverflow::Cut) {
    const qsizetype kept = FittingLength(
        text, width, keepEnd, [&device](const QString& piece) { return device.textWidth(piece); });
    text = keepEnd ? text.right(kept) : text.left(kept);
  }
  const double x0 = device.currentX();
  if (align == 1) {
    device.setCurrentX(x0 + width - device.textWidth(text));
  } else if (align == 2) {
    // Centring rounds the start to a whole twip: x0 100, width 1000 and text 333 give 100 + 333.5,
    // rounded to 434.
    device.setCurrentX(std::round(x0 + (width - device.textWidth(text)) / 2));
  }
  device.print(text);
  device.setCurrentX(x0 + width);
}

} // namespace invoice
