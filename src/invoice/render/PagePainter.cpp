#include "invoice/render/PagePainter.h"

#include "invoice/page/PageModel.h"
#include "invoice/render/ColumnDevice.h"
#include "invoice/render/PrintInColumn.h"
#include "invoice/render/QtFont.h"
#include "invoice/render/TextFitting.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace invoice {

namespace {

// How a box's text copes with too little room (PrintBoxText).
enum class BoxText { Text, Caption, Figure };

// The painter draws in twips (its transform does the scaling), so fonts are sized in twips: their
// pixel size then means twips, whatever the device's resolution (ToQFont's default).

// Prints column texts on the painter along one baseline, measuring with the painter's font.
class PainterColumn : public ColumnDevice {
 public:
  PainterColumn(QPainter& painter, const QFontMetricsF& metrics, double baseline)
      : m_painter(painter), m_metrics(metrics), m_baseline(baseline) {}

  double currentX() const override { return m_x; }
  void setCurrentX(double x) override { m_x = x; }
  double textWidth(const QString& text) const override { return m_metrics.horizontalAdvance(text); }
  void print(const QString& text) override {
    if (!text.isEmpty()) {
      m_painter.drawText(QPointF(m_x, m_baseline), text);
    }
    m_x += textWidth(text);
  }

 private:
  QPainter& m_painter;
  const QFontMetricsF& m_metrics;
  double m_baseline;
  double m_x = 0;
};

// Text in a box: two margin units in from the top-left, within the width less four units.
// `metrics` are those of the painter's font; a grid measures its many cells with one of them.
// A text is cut to fit; a caption or a figure is first printed in smaller type, down to the
// smallest legible size, and below that a caption is cut and a figure overflows its box whole. The
// baseline stays where the box's own font puts it, so a smaller figure still lines up with its
// neighbours.
void PrintBoxText(QPainter& painter, const QFontMetricsF& metrics, const QString& text,
                  const QRectF& box, TextAlignment align, BoxText kind) {
  if (text.isEmpty()) {
    return;
  }
  constexpr int margin = PagePainter::InnerMargin;
  const double width = box.width() - 4 * margin;
  const double baseline = box.top() + 2 * margin + metrics.ascent();
  const bool keepEnd = align == TextAlignment::Right;
  const QString shown = ShownLine(text, keepEnd);
  const QFont font = painter.font();
  const int size = font.pixelSize();
  std::optional<QFontMetricsF> smaller;
  if (kind != BoxText::Text && size > PagePainter::SmallestTextTwips) {
    // Wider than this even the smallest size cannot fit, so no need to measure further.
    const double hopeless = width * size / PagePainter::SmallestTextTwips;
    const double full = WidthUpTo(shown, hopeless, [&metrics](const QString& piece) {
      return metrics.horizontalAdvance(piece);
    });
    if (full >= width) {
      QFont sized = font;
      const auto measureAt = [&sized, &painter](const QString& piece, int pixels) {
        sized.setPixelSize(pixels);
        return QFontMetricsF(sized, painter.device()).horizontalAdvance(piece);
      };
      const int fitting = full >= hopeless ? PagePainter::SmallestTextTwips
                                           : FittingSize(shown, width, size,
                                                         PagePainter::SmallestTextTwips, measureAt);
      sized.setPixelSize(fitting);
      painter.setFont(sized);
      smaller.emplace(sized, painter.device());
    }
  }
  PainterColumn column(painter, smaller ? *smaller : metrics, baseline);
  column.setCurrentX(box.left() + 2 * margin);
  PrintInColumn(column, shown, static_cast<int>(align), width, 0,
                kind == BoxText::Figure ? ColumnOverflow::PrintWhole : ColumnOverflow::Cut);
  if (smaller) {
    painter.setFont(font);
  }
}

// Amount boxes print their figures flush right whatever alignment the page gives them.
bool IsAmountBox(const PageElement& element) {
  return element.kind == ElementKind::TextBox && element.role == ElementRole::AmountBox;
}

// Any text that reads as a number is a figure; labels, and the rare words a layout file puts in
// an amount box, are captions; the rest are texts.
BoxText KindOfBox(const PageElement& element) {
  if (IsFigure(element.text)) {
    return BoxText::Figure;
  }
  const bool amountBox = IsAmountBox(element);
  return element.kind == ElementKind::Label || amountBox ? BoxText::Caption : BoxText::Text;
}

QPen ThinPen(const QColor& color) {
  return QPen(color, PagePainter::TwipsPerPixel, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

QRectF ElementRect(const PageElement& element) {
  return QRectF(element.left, element.top, element.width, element.height);
}

} // namespace

PagePainter::PagePainter(QPainter& painter, double scale, QPointF origin)
    : m_painter(painter), m_scale(scale), m_origin(origin) {}

bool PagePainter::isPainted(const PageElement& element) {
  // A screen control stays off paper whatever kind it is given: a layout file can only
  // re-caption it, never make it paper.
  return element.visible && element.kind != ElementKind::Button &&
         element.role != ElementRole::ScreenControl;
}

void PagePainter::paint(const PageModel& page) const {
  m_painter.save();
  m_painter.translate(m_origin);
  m_painter.scale(m_scale, m_scale);
  m_painter.setRenderHint(QPainter::Antialiasing, false);
  m_painter.setRenderHint(QPainter::TextAntialiasing, true);
  paintBackground(page);
  // Pictures go first: the logo may span the header, and the texts must stay readable on it.
  for (const PageElement& element : page.elements()) {
    if (element.kind == ElementKind::Picture && isPainted(element)) {
      paintPicture(element);
    }
  }
  for (const PageElement& element : page.elements()) {
    if ((element.kind == ElementKind::Label || element.kind == ElementKind::TextBox) &&
        isPainted(element)) {
      paintBox(element, page.background);
    }
  }
  for (const PageElement& element : page.elements()) {
    if (element.isLine() && isPainted(element)) {
      paintLine(element);
    }
  }
  if (page.grid().visible) {
    paintGrid(page.grid(), page.separatorLines);
  }
  m_painter.restore();
}

bool PagePainter::fits(const QRectF& twips) const {
  if (!m_printableArea) {
    return true;
  }
  // A line has no width or no height; QRectF::contains would call such a rectangle empty.
  const QRectF& area = *m_printableArea;
  return twips.left() >= area.left() && twips.right() <= area.right() &&
         twips.top() >= area.top() && twips.bottom() <= area.bottom();
}

void PagePainter::paintBackground(const PageModel& page) const {
  if (page.background.isValid() && page.background != QColor(Qt::white)) {
    m_painter.fillRect(QRectF(0, 0, page.panelWidth, page.panelHeight), page.background);
  }
}

void PagePainter::paintPicture(const PageElement& element) const {
  const QRectF box = ElementRect(element);
  if (element.picture.isNull() || !fits(box)) {
    return;
  }
  m_painter.drawImage(box, element.picture);
}

void PagePainter::paintBox(const PageElement& element, const QColor& pageBackground) const {
  const QRectF box = ElementRect(element);
  if (!fits(box)) {
    return;
  }
  // A box the colour of the page would add nothing but a patch hiding whatever it overlaps; only a
  // colour of its own is filled in.
  const QColor page = pageBackground.isValid() ? pageBackground : QColor(Qt::white);
  if (element.backColor.isValid() && element.backColor != page) {
    m_painter.fillRect(box, element.backColor);
  }
  if (element.borderStyle == 1) {
    m_painter.setPen(ThinPen(Qt::black));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(box);
  }
  m_painter.setFont(ToQFont(element.font));
  m_painter.setPen(element.foreColor);
  const TextAlignment align = IsAmountBox(element) ? TextAlignment::Right : element.alignment;
  PrintBoxText(m_painter, QFontMetricsF(m_painter.font(), m_painter.device()), element.text, box,
               align, KindOfBox(element));
}

void PagePainter::paintLine(const PageElement& element) const {
  const QRectF span =
      QRectF(QPointF(element.x1, element.y1), QPointF(element.x2, element.y2)).normalized();
  if (!fits(span)) {
    return;
  }
  QPen pen = ThinPen(element.foreColor);
  pen.setWidthF(std::max(1, element.borderWidth) * TwipsPerPixel);
  m_painter.setPen(pen);
  m_painter.drawLine(QPointF(element.x1, element.y1), QPointF(element.x2, element.y2));
}

void PagePainter::paintGrid(const LinesGrid& grid, const QString& separatorLines) const {
  if (!fits(QRectF(grid.left, grid.top, grid.width, grid.height))) {
    return;
  }
  const int header = grid.headerHeight();
  const int rows = grid.visibleRows();
  // The frame ends under the last whole row: the strip a partial row would take stays blank, so
  // every row drawn is a row the sheet fills.
  const QRectF box(grid.left, grid.top, grid.width,
                   rows > 0 ? std::min(grid.height, header + rows * grid.rowHeight) : grid.height);
  m_painter.save();
  m_painter.setClipRect(box.adjusted(-TwipsPerPixel, -TwipsPerPixel, TwipsPerPixel, TwipsPerPixel));
  m_painter.setBrush(Qt::NoBrush);
  m_painter.setPen(ThinPen(Qt::black));
  m_painter.drawRect(box);

  // Column spans, left to right by width; the last visible column may reach the right edge.
  struct Span {
    const GridColumn* column;
    double left;
    double width;
  };
  std::vector<Span> spans;
  double x = grid.left;
  for (const GridColumn& column : grid.columns) {
    if (column.visible) {
      spans.push_back({&column, x, static_cast<double>(column.width)});
      x += column.width;
    }
  }
  if (grid.extendRightColumn && !spans.empty() && spans.back().left < grid.right()) {
    spans.back().width = grid.right() - spans.back().left;
  }

  if (grid.columnHeaders) {
    m_painter.setFont(ToQFont(grid.headFont));
    const QFontMetricsF headMetrics(m_painter.font(), m_painter.device());
    for (const Span& span : spans) {
      PrintBoxText(m_painter, headMetrics, span.column->caption,
                   QRectF(span.left, grid.top, span.width, header), span.column->headAlignment,
                   IsFigure(span.column->caption) ? BoxText::Figure : BoxText::Caption);
    }
    m_painter.drawLine(QPointF(grid.left, grid.top + header),
                       QPointF(grid.right(), grid.top + header));
  }

  m_painter.setFont(ToQFont(grid.font));
  const QFontMetricsF metrics(m_painter.font(), m_painter.device());
  for (int row = 0; row < rows; ++row) {
    const double top = grid.top + header + static_cast<double>(row) * grid.rowHeight;
    for (const Span& span : spans) {
      const auto column = static_cast<int>(span.column - grid.columns.data());
      const QString cell = grid.lines.cell(grid.firstRow + row, column);
      PrintBoxText(m_painter, metrics, cell, QRectF(span.left, top, span.width, grid.rowHeight),
                   span.column->alignment, IsFigure(cell) ? BoxText::Figure : BoxText::Text);
    }
  }

  const bool separators = grid.rowDividerStyle > 0 && separatorLines != QStringLiteral("N");
  if (separators) {
    QPen pen = ThinPen(Qt::black);
    if (separatorLines == QStringLiteral("S2")) {
      pen.setColor(Qt::darkGray);
      pen.setStyle(Qt::DotLine);
    }
    m_painter.setPen(pen);
    for (int row = 1; row <= rows; ++row) {
      const double y = grid.top + header + static_cast<double>(row) * grid.rowHeight;
      m_painter.drawLine(QPointF(grid.left, y), QPointF(grid.right(), y));
    }
  }

  m_painter.setPen(ThinPen(Qt::black));
  for (const Span& span : spans) {
    const double right = span.left + span.width;
    if (span.column->dividerStyle > 0 && right < grid.right()) {
      m_painter.drawLine(QPointF(right, grid.top), QPointF(right, box.bottom()));
    }
  }
  m_painter.restore();
}

} // namespace invoice
