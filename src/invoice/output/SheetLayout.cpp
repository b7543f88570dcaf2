/*
 * Turns a sheet format into a Qt page layout: A4 or A5, portrait or landscape, with the same
 * margin in millimetres on all four sides.
 */
#include "invoice/output/SheetLayout.h"

#include <QMarginsF>
#include <QPageSize>

namespace invoice {

QPageLayout SheetLayout(const SheetFormat& format) {
  // Any size other than A4 becomes A5, and any orientation other than portrait becomes landscape.
  const QPageSize size(format.size == PaperSize::A4 ? QPageSize::A4 : QPageSize::A5);
  const QPageLayout::Orientation orientation = format.orientation == PaperOrientation::Portrait
                                                   ? QPageLayout::Portrait
                                                   : QPageLayout::Landscape;
  const QMarginsF margins(SheetMarginMillimetres, SheetMarginMillimetres, SheetMarginMillimetres,
                          SheetMarginMillimetres);
  QPageLayout layout(size, orientation, margins, QPageLayout::Millimeter);
  layout.setMode(QPageLayout::StandardMode);
  return layout;
}

} // namespace invoice
