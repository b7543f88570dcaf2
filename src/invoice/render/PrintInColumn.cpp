#include "invoice/render/PrintInColumn.h"

#include "invoice/render/ColumnDevice.h"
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
                   int columnType) {
  const int align = alignment == 3 ? alignmentForType(columnType) : alignment;
  QString text = NzText(value);
  const qsizetype lineBreak = text.indexOf(QStringLiteral("\r\n"));
  if (lineBreak >= 0) {
    text.truncate(lineBreak);
  }
  while (!text.isEmpty() && device.textWidth(text) >= width) {
    if (align == 1) {
      text.remove(0, 1);
    } else {
      text.chop(1);
    }
  }
  const double x0 = device.currentX();
  if (align == 1) {
    device.setCurrentX(x0 + width - device.textWidth(text));
  } else if (align == 2) {
    device.setCurrentX(std::round(x0 + (width - device.textWidth(text)) / 2));
  }
  device.print(text);
  device.setCurrentX(x0 + width);
}

} // namespace invoice
