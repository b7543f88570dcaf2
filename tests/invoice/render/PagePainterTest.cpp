/*
 * Checks PagePainter, which draws a PageModel through a QPainter at a given scale and origin,
 * optionally limited to a printable area. Most tests paint onto a RecordingPaintDevice and inspect
 * the texts, rectangles, lines and images it records, and three paint onto a real QImage and count
 * pixels. Box and Line build single elements, BarePage hides the grid, GridPage builds a
 * five-column lines grid, and Paint wraps one painting pass. The cases cover text placement by
 * alignment, border drawing, elements kept off paper, clipping to the printable area, and scaling.
 * They also cover grid rows and separators, shrinking figures and captions, background fills and
 * the height of the grid frame.
 */
#include "invoice/render/PagePainter.h"
#include "invoice/page/DesignPage.h"
#include "invoice/page/PageModel.h"
#include "invoice/render/PagePainter.h"
#include "services/money/Amounts.h"
#include "services/money/RegionalSettings.h"

#include "RecordingPaintDevice.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace invoice;
using invoice::recording::RecordingPaintDevice;

namespace {

// Only the position, size, kind, name and text are set; borders, alignment, role and visibility
// keep their defaults.
PageElement Box(const QString& name, ElementKind kind, QRect box, const QString& text) {
  PageElement element;
  element.name = name;
  element.kind = kind;
  element.left = box.left();
  element.top = box.top();
  element.width = box.width();
  element.height = box.height();
  element.text = text;
  return element;
}

// A width of 1 unless the test asks for a thicker line.
PageElement Line(const QString& name, QLine line, int borderWidth = 1) {
  PageElement element;
  element.name = name;
  element.kind = ElementKind::Line;
  element.x1 = line.x1();
  element.y1 = line.y1();
  element.x2 = line.x2();
  element.y2 = line.y2();
  element.borderWidth = borderWidth;
  return element;
}

// A page without a grid, so the elements under test are all there is.
PageModel BarePage() {
  PageModel page;
  page.grid().visible = false;
  return page;
}

// The painter ends when the function returns, so the device has recorded everything by the time
// the caller looks at it.
void Paint(const PageModel& page, RecordingPaintDevice& device, double scale = 1,
           QPointF origin = {}, std::optional<QRectF> area = {}) {
  QPainter painter(&device);
  PagePainter pagePainter(painter, scale, origin);
  if (area) {
    pagePainter.setPrintableArea(*area);
  }
  pagePainter.paint(page);
}

// The bounds are strict, so a window such as 2299 to 2301 isolates the header line at 2300, and
// 2300 to 3600 leaves it out.
int HorizontalLinesBetween(const RecordingPaintDevice& device, double top, double bottom) {
  int count = 0;
  for (const auto& line : device.lines) {
    if (line.line.dy() == 0 && line.line.y1() > top && line.line.y1() < bottom) {
      ++count;
    }
  }
  return count;
}

} // namespace

TEST(PagePainter, PlacesTextInsideItsBoxByAlignmentAndDrawsOnlyFixedBorders) {
  PageModel page = BarePage();
  page.add(Box(QStringLiteral("lbl(1)"), ElementKind::Label, {1000, 500, 2000, 315},
               QStringLiteral("Venta")));
  PageElement& code = page.add(Box(QStringLiteral("txtCodigo"), ElementKind::TextBox,
                                   {4000, 500, 2000, 315}, QStringLiteral("125")));
  code.borderStyle = 1;
  code.alignment = TextAlignment::Right;
  page.add(Box(QStringLiteral("lbl(8)"), ElementKind::Label, {1000, 900, 2000, 315},
               QStringLiteral("Fecha")))
      .alignment = TextAlignment::Center;

  RecordingPaintDevice device;
  Paint(page, device);

  const auto* title = device.findText(QStringLiteral("Venta"));
  ASSERT_NE(title, nullptr);
  // Left-aligned text starts two inner margins in from the box's left edge.
  EXPECT_DOUBLE_EQ(title->at.x(), 1000 + 2 * PagePainter::InnerMargin);
  // The baseline lies within the box's height, from 500 to 815.
  EXPECT_GT(title->at.y(), 500);
  EXPECT_LT(title->at.y(), 815);

  const auto* number = device.findText(QStringLiteral("125"));
  ASSERT_NE(number, nullptr);
  // The box spans 4000 to 6000, so a start past 5000 means the text was pushed toward the right.
  EXPECT_GT(number->at.x(), 5000); // flush right, well past the middle of the box
  EXPECT_LT(number->at.x(), 6000 - 2 * PagePainter::InnerMargin);

  const auto* date = device.findText(QStringLiteral("Fecha"));
  ASSERT_NE(date, nullptr);
  // The centred text in a box from 1000 to 3000 starts left of the middle at 2000 but well in from
  // the edge.
  EXPECT_GT(date->at.x(), 1300);
  EXPECT_LT(date->at.x(), 2000);

  // The two labels keep the default border style and draw no rectangle; only txtCodigo, with style
  // 1, does.
  ASSERT_EQ(device.rects.size(), 1U); // only the box with a fixed single border
  EXPECT_EQ(device.rects[0], QRectF(4000, 500, 2000, 315));
}

TEST(PagePainter, AmountBoxesPrintFlushRightWhateverTheirAlignment) {
  PageModel page = BarePage();
  // Only the role is set; the alignment stays at its default.
  page.add(Box(QStringLiteral("txtTotal"), ElementKind::TextBox, {8000, 6600, 1560, 315},
               QStringLiteral("12,50")))
      .role = ElementRole::AmountBox;
  RecordingPaintDevice device;
  Paint(page, device);
  ASSERT_NE(device.findText(QStringLiteral("12,50")), nullptr);
  // The box spans 8000 to 9560, so a start past 8800 means the figure was pushed to the right
  // edge.
  EXPECT_GT(device.findText(QStringLiteral("12,50"))->at.x(), 8800);
}

TEST(PagePainter, LeavesOutInvisibleElementsAndEveryButton) {
  PageModel page = BarePage();
  page.add(Box(QStringLiteral("lblShown"), ElementKind::Label, {0, 0, 1000, 300},
               QStringLiteral("shown")));
  page.add(Box(QStringLiteral("lblHidden"), ElementKind::Label, {0, 400, 1000, 300},
               QStringLiteral("hidden")))
      .visible = false;
  // A button kind is left out even without a screen-control role.
  page.add(Box(QStringLiteral("cmdImprimir"), ElementKind::Button, {0, 800, 1000, 300},
               QStringLiteral("A4/A5")));
  // A screen control stays off paper whatever kind the page gives it.
  page.add(Box(QStringLiteral("lblcmdExtra"), ElementKind::Label, {0, 1200, 1000, 300},
               QStringLiteral("cmd label")))
      .role = ElementRole::ScreenControl;
  page.add(Box(QStringLiteral("Button1"), ElementKind::Label, {0, 1600, 1000, 300},
               QStringLiteral("v")))
      .role = ElementRole::ScreenControl;
  page.add(Line(QStringLiteral("Line1"), {0, 2000, 1000, 2000})).visible = false;

  RecordingPaintDevice device;
  Paint(page, device);
  EXPECT_EQ(device.joinedTexts(), QStringLiteral("shown"));
  // The hidden line draws nothing either.
  EXPECT_TRUE(device.lines.empty());
}

TEST(PagePainter, LeavesOutWhatIsNotWhollyInsideThePrintableArea) {
  PageModel page = BarePage();
  page.add(Box(QStringLiteral("lblInside"), ElementKind::Label, {1000, 1000, 1000, 300},
               QStringLiteral("inside")));
  page.add(Box(QStringLiteral("lblAcross"), ElementKind::Label, {9500, 1000, 1000, 300},
               QStringLiteral("across")));
  page.add(Line(QStringLiteral("LineLibre(0)"), {1000, 2000, 9000, 2000}));
  page.add(Line(QStringLiteral("LineLibre(1)"), {1000, 2500, 11000, 2500}));
  page.add(Box(QStringLiteral("picLogo"), ElementKind::Picture, {0, 3000, 11000, 1000}, {}))
      .picture = QImage(10, 10, QImage::Format_RGB32);

  RecordingPaintDevice device;
  // The printable area is 10000 by 8000. lblAcross ends at 10500, and LineLibre(1) and the picture
  // reach 11000, so only the first label and first line are expected.
  Paint(page, device, 1, {}, QRectF(0, 0, 10000, 8000));
  EXPECT_EQ(device.joinedTexts(), QStringLiteral("inside"));
  ASSERT_EQ(device.lines.size(), 1U);
  EXPECT_EQ(device.lines[0].line, QLineF(1000, 2000, 9000, 2000));
  EXPECT_TRUE(device.images.empty());
}

TEST(PagePainter, ScalesAndShiftsTheWholePageAndDrawsLinesInTheirWidth) {
  PageModel page = BarePage();
  page.add(Box(QStringLiteral("lbl(1)"), ElementKind::Label, {1000, 500, 2000, 315},
               QStringLiteral("Venta")));
  page.add(Line(QStringLiteral("LineLibre(3)"), {1000, 2000, 5000, 2000}, 3));
  PageElement& qr = page.add(
      Box(QStringLiteral("picBitmapQR"), ElementKind::Picture, {240, 6360, 2055, 1095}, {}));
  qr.picture = QImage(20, 20, QImage::Format_RGB32);

  RecordingPaintDevice device;
  // With scale 0.5 and origin (100, 50), the point (1000, 2000) maps to (600, 1050) and (5000,
  // 2000) to (2600, 1050). The picture at (240, 6360) maps to (220, 3230), and its size of 2055 by
  // 1095 halves to 1027.5 by 547.5.
  Paint(page, device, 0.5, QPointF(100, 50));
  ASSERT_NE(device.findText(QStringLiteral("Venta")), nullptr);
  EXPECT_DOUBLE_EQ(device.findText(QStringLiteral("Venta"))->at.x(),
                   100 + 0.5 * (1000 + 2 * PagePainter::InnerMargin));
  ASSERT_EQ(device.lines.size(), 1U);
  EXPECT_EQ(device.lines[0].line, QLineF(600, 1050, 2600, 1050));
  // The pen width scales too: half of three pixels' worth of twips.
  EXPECT_DOUBLE_EQ(device.lines[0].pen.widthF(), 0.5 * 3 * PagePainter::TwipsPerPixel);
  ASSERT_EQ(device.images.size(), 1U);
  EXPECT_EQ(device.images[0], QRectF(220, 3230, 1027.5, 547.5));
}

namespace {

// A grid of four visible rows under a one-line header, holding `lineCount` lines "Ln".
PageModel GridPage(int lineCount) {
  // The grid height of 1500 is a 300-unit header row plus four 300-unit body rows. The column
  // widths add up to 8800, which is less than the grid width of 9000.
  PageModel page = BarePage();
  LinesGrid& grid = page.grid();
  grid.visible = true;
  grid.left = 600;
  grid.top = 2000;
  grid.width = 9000;
  grid.rowHeight = 300;
  grid.height = 5 * 300;
  const int widths[] = {900, 1500, 4000, 1400, 1000};
  for (int column = 0; column < LinesGrid::ColumnCount; ++column) {
    grid.columns[static_cast<std::size_t>(column)].width = widths[column];
    grid.columns[static_cast<std::size_t>(column)].caption = QStringLiteral("H%1").arg(column);
  }
  for (int line = 0; line < lineCount; ++line) {
    // `appendRow` returns the index of the new row, which `setCell` then fills.
    const int row = grid.lines.appendRow();
    grid.lines.setCell(row, LinesGrid::Description, QStringLiteral("L%1").arg(line));
  }
  return page;
}

} // namespace

TEST(PagePainter, GridDrawsHeaderAndItsVisibleRowsFromTheFirstRow) {
  // Six lines, of which rows 3 to 5 fall in the four visible rows starting at `firstRow`.
  PageModel page = GridPage(6);
  page.grid().firstRow = 3;
  // Hiding column 4 drops its caption, which is why only H0 to H3 appear.
  page.grid().columns[LinesGrid::TaxRate].visible = false;
  ASSERT_EQ(page.grid().visibleRows(), 4);

  RecordingPaintDevice device;
  Paint(page, device);
  // Captions, then rows 3 to 5; the fourth row lies past the last line and stays empty.
  EXPECT_EQ(device.joinedTexts(), QStringLiteral("H0|H1|H2|H3|L3|L4|L5"));
  const auto* firstShown = device.findText(QStringLiteral("L3"));
  ASSERT_NE(firstShown, nullptr);
  // L3 sits in the first body row, which spans 2300 to 2600 under the header.
  EXPECT_GT(firstShown->at.y(), 2300);
  EXPECT_LT(firstShown->at.y(), 2600);
  // The description is the third column, so it starts after the 900 and 1500 widths of the first
  // two.
  EXPECT_GT(firstShown->at.x(), 600 + 900 + 1500);
  ASSERT_EQ(device.rects.size(), 1U);
  // The frame keeps the grid's full size whatever number of lines or hidden columns there are.
  EXPECT_EQ(device.rects[0], QRectF(600, 2000, 9000, 1500));

  // Dividers after the visible columns but the last, which reaches the grid's right edge.
  int dividers = 0;
  for (const auto& line : device.lines) {
    if (line.line.dx() == 0) {
      ++dividers;
      // 9600 is the grid's right edge, 600 plus 9000.
      EXPECT_LT(line.line.x1(), 9600);
    }
  }
  // Four visible columns give three dividers.
  EXPECT_EQ(dividers, 3);
}

TEST(PagePainter, RowSeparatorsFollowTheSeparatorSetting) {
  struct Case {
    const char* setting;
    int separators; // below each of the four rows, the empty ones included
    Qt::PenStyle style;
  } const cases[] = {{"", 4, Qt::SolidLine},
                     {"S", 4, Qt::SolidLine},
                     {"S2", 4, Qt::DotLine},
                     {"N", 0, Qt::SolidLine}};
  for (const Case& c : cases) {
    PageModel page = GridPage(1);
    page.separatorLines = QString::fromLatin1(c.setting);
    RecordingPaintDevice device;
    Paint(page, device);
    // The header's own line lies at 2300; the separators below the rows from 2600 on.
    EXPECT_EQ(HorizontalLinesBetween(device, 2300, 3600), c.separators) << c.setting;
    // The line under the header is drawn once whatever the setting.
    EXPECT_EQ(HorizontalLinesBetween(device, 2299, 2301), 1) << c.setting;
    for (const auto& line : device.lines) {
      if (line.line.dy() == 0 && line.line.y1() > 2300) {
        // Only separators below the header are checked for the dash style.
        EXPECT_EQ(line.pen.style(), c.style) << c.setting;
      }
    }
  }
}

TEST(PagePainter, PaintsRealPixelsOnAnImage) {
  PageModel page = BarePage();
  page.add(Box(QStringLiteral("txtCliente(0)"), ElementKind::TextBox, {1500, 1500, 3000, 600},
               QStringLiteral("ACME")))
      .borderStyle = 1;
  page.add(Box(QStringLiteral("lblHidden"), ElementKind::Label, {1500, 3000, 3000, 600},
               QStringLiteral("XXXX")))
      .visible = false;

  QImage image(400, 300, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    // At scale 1/15, the box maps to x 100 to 300 and y 100 to 140, and the hidden label to y 200
    // to 240.
    PagePainter(painter, 1.0 / 15, {}).paint(page);
  }
  auto darkIn = [&image](QRect region) {
    int dark = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
      for (int x = region.left(); x <= region.right(); ++x) {
        dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
      }
    }
    return dark;
  };
  // The border row at y 100 is 200 pixels wide, so more than 190 dark pixels means it was drawn
  // nearly whole.
  EXPECT_GT(darkIn({100, 100, 200, 1}), 190); // the box's top border, one pixel high
  // The region starts 3 pixels inside the box, clear of its border.
  EXPECT_GT(darkIn({103, 103, 100, 34}), 10); // its text
  EXPECT_EQ(darkIn({100, 200, 200, 40}), 0);  // the hidden label
}

namespace {

// Unwraps the result of Money::fromDouble; each value these tests pass is expected to convert.
services::Money Amount(double value) {
  return *services::Money::fromDouble(value);
}

} // namespace

TEST(PagePainter, FiguresPrintWholeInSmallerTypeWhereTheirBoxIsNarrow) {
  constexpr int margin = PagePainter::InnerMargin;
  // The font size in points times 20 gives the full text height in twips, the units that
  // `pixelSize` is compared in.
  const double full = CreateDesignPage().at(QStringLiteral("txtBase(0)")).font.size * 20;
  for (const char* locale : {"es_ES", "pt_PT"}) {
    const services::RegionalSettings regional{QLocale(QLatin1String(locale))};
    for (const double value :
         {9999.99, 10000.0, 10203.03, 999999.99, 1000000.0, -1000000.0, 999999999.0}) {
      PageModel page = CreateDesignPage();
      // The base uses four decimals and the total two, so they overflow at different sizes.
      const QString base = services::FormatAmount(Amount(value), 4, false, regional);
      const QString total = services::FormatAmount(Amount(value), 2, false, regional);
      page.at(QStringLiteral("txtBase(0)")).text = base;
      page.at(QStringLiteral("txtTotal")).text = total;
      LinesGrid& grid = page.grid();
      const int row = grid.lines.appendRow();
      grid.lines.setCell(row, LinesGrid::Units, total);
      grid.lines.setCell(row, LinesGrid::Amount, total);
      RecordingPaintDevice device;
      Paint(page, device);

      struct Shown {
        QString text;
        double left;  // the box's left edge
        double right; // where a right-aligned figure ends
      };
      // The units cell is the first grid column, and a right-aligned figure in it ends two margins
      // before its right edge.
      const double unitsRight = grid.left + grid.columns[LinesGrid::Units].width - 2 * margin;
      // The amount cell follows the units, product code and description columns.
      const double amountLeft =
          static_cast<double>(grid.left) + grid.columns[LinesGrid::Units].width +
          grid.columns[LinesGrid::ProductCode].width + grid.columns[LinesGrid::Description].width;
      // 3840 plus 960 and 8160 plus 1560 are the positions and widths the test expects the design
      // page to give txtBase(0) and txtTotal.
      const Shown shown[] = {{base, 3840, 3840 + 960 - 2 * margin},
                             {total, 8160, 8160 + 1560 - 2 * margin},
                             {total, static_cast<double>(grid.left), unitsRight},
                             {total, amountLeft, amountLeft + 1440 - 2 * margin}};
      int found = 0;
      for (const auto& text : device.texts) {
        // Captions and other page texts are skipped; only the two figures are measured.
        if (text.text != shown[0].text && text.text != shown[1].text) {
          continue;
        }
        // Every digit is there, and the figure stays inside a box it can fit at the smallest size.
        const QFontMetricsF metrics(text.font, &device);
        const double width = metrics.horizontalAdvance(text.text);
        const bool inOneBox = std::ranges::any_of(shown, [&](const Shown& box) {
          // Only at the smallest size may a figure run past its box's left edge.
          const bool inside =
              text.at.x() >= box.left || text.font.pixelSize() == PagePainter::SmallestTextTwips;
          // A figure counts as placed when it matches some box's text and its right end is within
          // 2 units of that box's right edge.
          return text.text == box.text && inside && std::abs(text.at.x() + width - box.right) < 2;
        });
        EXPECT_TRUE(inOneBox) << locale << " " << text.text.toStdString() << " at " << text.at.x();
        EXPECT_GE(text.font.pixelSize(), PagePainter::SmallestTextTwips);
        // Below 10 000 the total fits at the box's own size, so it must not be shrunk.
        if (std::abs(value) < 10000 && text.text == total) { // room at the box's own size
          EXPECT_EQ(text.font.pixelSize(), qRound(full)) << text.text.toStdString();
        }
        ++found;
      }
      // Exactly four figures: the base box, the total box, and the units and amount cells.
      EXPECT_EQ(found, 4) << locale << " " << value << "\n" << device.joinedTexts().toStdString();
    }
  }
}

TEST(PagePainter, CaptionsShrinkToFitAndOnlyPlainTextsAreCut) {
  PageModel page = CreateDesignPage();
  // The accented, longer caption must shrink to fit its column rather than be cut.
  page.grid().columns[LinesGrid::ProductCode].caption = QStringLiteral("Código de Producto");
  const int row = page.grid().lines.appendRow();
  // A description of 212 characters is far wider than its column, and the expected result is that
  // it is cut.
  const QString description = QStringLiteral("Descripción ") + QString(200, QLatin1Char('x'));
  page.grid().lines.setCell(row, LinesGrid::Description, description);
  // A label of 100 000 characters cannot fit even at the smallest size.
  page.at(QStringLiteral("lbl(14)")).text = QString(100000, QLatin1Char('M'));
  RecordingPaintDevice device;
  Paint(page, device);

  const auto* caption = device.findText(QStringLiteral("Código de Producto"));
  ASSERT_NE(caption, nullptr) << device.joinedTexts().toStdString();
  // Smaller than the head font's size in twips, but no smaller than the floor.
  EXPECT_LT(caption->font.pixelSize(), qRound(page.grid().headFont.size * 20));
  EXPECT_GE(caption->font.pixelSize(), PagePainter::SmallestTextTwips);

  bool cutDescription = false;
  bool cutCaption = false;
  for (const auto& text : device.texts) {
    cutDescription |= text.text.startsWith(QStringLiteral("Descripción x")) &&
                      text.text.size() < description.size();
    // A caption too long for even the smallest type is cut at that size.
    cutCaption |= text.text.startsWith(QStringLiteral("MMM")) && text.text.size() < 50 &&
                  text.font.pixelSize() == PagePainter::SmallestTextTwips;
  }
  EXPECT_TRUE(cutDescription) << device.joinedTexts().left(400).toStdString();
  EXPECT_TRUE(cutCaption);
}

TEST(PagePainter, ABoxHidesWhatItOverlapsOnlyWithABackgroundOfItsOwn) {
  // Three fills are tried: no colour, white and yellow.
  for (const QColor& fill : {QColor(), QColor(Qt::white), QColor(Qt::yellow)}) {
    PageModel page = BarePage();
    page.add(Box(QStringLiteral("lblOriginalDuplicado"), ElementKind::Label,
                 {1500, 1500, 4000, 600}, QStringLiteral("Cuenta/mesa: Mesa 4")));
    PageElement& box = page.add(Box(QStringLiteral("txtCliente(0)"), ElementKind::TextBox,
                                    {1500, 1500, 4000, 600}, QString()));
    box.borderStyle = 1;
    box.backColor = fill;
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      PagePainter(painter, 1.0 / 15, {}).paint(page);
    }
    int dark = 0;
    int yellow = 0;
    // The counted region lies just inside the box's border at scale 1/15, so only text and fill
    // are counted.
    for (int y = 103; y < 137; ++y) {
      for (int x = 103; x < 360; ++x) {
        dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        yellow += image.pixel(x, y) == QColor(Qt::yellow).rgb() ? 1 : 0;
      }
    }
    // Only the yellow fill covers the label; with no colour or with white, the label's text still
    // shows.
    if (fill == QColor(Qt::yellow)) {
      EXPECT_EQ(dark, 0);
      EXPECT_GT(yellow, 1000);
    } else {
      EXPECT_GT(dark, 20) << fill.name().toStdString(); // the label shows through the box
    }
  }
}

TEST(PagePainter, TheGridFrameEndsUnderItsLastWholeRow) {
  PageModel page = GridPage(2);
  // The extra 290 is less than one 300-unit row, so no fifth row is counted.
  page.grid().height = 5 * 300 + 290; // four rows under the header, and most of a fifth
  ASSERT_EQ(page.grid().visibleRows(), 4);
  RecordingPaintDevice device;
  Paint(page, device);
  ASSERT_EQ(device.rects.size(), 1U);
  // The frame stops at the fourth row's bottom, 3500, not at the grid's full height of 3790.
  EXPECT_EQ(device.rects[0], QRectF(600, 2000, 9000, 1500));
  // Row lines below the header: one under each of the four rows, none further down.
  EXPECT_EQ(HorizontalLinesBetween(device, 2301, 4000), 4);
  for (const auto& line : device.lines) {
    // No line, divider or separator reaches into the partial fifth row.
    EXPECT_LE(std::max(line.line.y1(), line.line.y2()), 3500);
  }
}
