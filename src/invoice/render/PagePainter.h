#pragma once

#include "invoice/page/PageElement.h"

#include <QColor>
#include <QPointF>
#include <QRectF>

#include <optional>

class QPainter;

namespace invoice {

class PageModel;
struct PageElement;
struct LinesGrid;

// Paints the invoice page model on any painter: the window, a printer sheet or a picture in a test.
// Screen and paper go through this one class, so what the operator sees is what is printed.
// Coordinates of the model are twips; `scale` gives device units per twip and `origin` the device
// point where the page's (0, 0) lands.
class PagePainter {
 public:
  // The gap between a box's edge and its text, in twips (one screen pixel); text starts two of
  // these inside the box and fits the box width less four.
  static constexpr int InnerMargin = 15;
  // The smallest type a caption or a figure is shrunk to when it does not fit its box (6 points),
  // still legible on paper and on the counter's screen.
  static constexpr int SmallestTextTwips = 120;
  static constexpr int TwipsPerPixel = invoice::TwipsPerPixel;

  PagePainter(QPainter& painter, double scale, QPointF origin = {});

  // Elements that do not lie wholly inside this rectangle of the page (twips) are left out rather
  // than cut; without it every element is drawn.
  void setPrintableArea(const QRectF& pageTwips) { m_printableArea = pageTwips; }

  void paint(const PageModel& page) const;

  // Invisible elements and buttons never reach paper or the painted page.
  static bool isPainted(const PageElement& element);

 private:
  void paintBackground(const PageModel& page) const;
  void paintPicture(const PageElement& element) const;
  void paintBox(const PageElement& element, const QColor& pageBackground) const;
  void paintLine(const PageElement& element) const;
  void paintGrid(const LinesGrid& grid, const QString& separatorLines) const;
  bool fits(const QRectF& twips) const;

  QPainter& m_painter;
  double m_scale;
  QPointF m_origin;
  std::optional<QRectF> m_printableArea;
};

} // namespace invoice
