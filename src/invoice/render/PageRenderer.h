#pragma once

#include <QPointF>
#include <QRectF>

class QPainter;

namespace invoice {

class PageModel;

// Lays the page model on one sheet: the wide layout prints the page at its own size (twips are
// true twips) centred across the printable width; the narrow layout shrinks the page to that
// width. Elements outside the sheet's printable area are left out.
class PageRenderer {
 public:
  struct Placement {
    double scale = 1;      // device units per twip
    QPointF origin;        // device point of the page's (0, 0)
    QRectF printableTwips; // the printable area in page twips
  };

  static Placement place(const PageModel& page, const QRectF& printableArea, double resolution,
                         bool narrowLayout);
  static void render(QPainter& painter, const PageModel& page, const Placement& placement);
};

} // namespace invoice
