/*
 * Works out how a page model lands on a sheet. place turns the printable area and resolution into
 * a scale, an origin and the printable area in page twips. render hands these to a PagePainter,
 * which leaves out elements outside that area.
 */
#include "invoice/render/PageRenderer.h"

#include "invoice/page/PageModel.h"
#include "invoice/render/PagePainter.h"

#include <algorithm>

namespace invoice {

namespace {
constexpr double TwipsPerInch = 1440;
} // namespace

PageRenderer::Placement PageRenderer::place(const PageModel& page, const QRectF& printableArea,
                                            double resolution, bool narrowLayout) {
  Placement placement;
  if (narrowLayout) {
    // max(1, …) avoids dividing by a zero page width. A printable width of 4800 device units with
    // a 9600-twip panel gives a scale of 0.5.
    placement.scale = printableArea.width() / std::max(1, page.panelWidth);
    placement.origin = printableArea.topLeft();
  } else {
    placement.scale = resolution / TwipsPerInch;
    // At 600 dpi the scale is 600/1440. When the page is wider than the area, spare is negative
    // and the page starts at the left edge instead of being centred.
    const double spare = printableArea.width() - page.panelWidth * placement.scale;
    placement.origin =
        QPointF(printableArea.left() + std::max(0.0, spare / 2), printableArea.top());
  }
  // This reverses the placement, so PagePainter can compare element twips with the sheet's
  // printable edges.
  placement.printableTwips =
      QRectF((printableArea.left() - placement.origin.x()) / placement.scale,
             (printableArea.top() - placement.origin.y()) / placement.scale,
             printableArea.width() / placement.scale, printableArea.height() / placement.scale);
  return placement;
}

void PageRenderer::render(QPainter& painter, const PageModel& page, const Placement& placement) {
  PagePainter pagePainter(painter, placement.scale, placement.origin);
  pagePainter.setPrintableArea(placement.printableTwips);
  pagePainter.paint(page);
}

} // namespace invoice
