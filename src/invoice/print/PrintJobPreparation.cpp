/*
 * Rewrites the page model in place before it is printed. PrepareForA4 lowers the foot block and
 * lengthens the grid, PrepareNumberLine rebuilds the number line, PrepareLogoAndGrid puts in the
 * logo and shortens the grid for paper, and FitQrToSheet clamps and shrinks the QR to the
 * printable area. Whenever the grid's height changes, the signature and QR are placed again from
 * the grid's new bottom. Every change adds to or overwrites what is already there, so calling a
 * function twice applies its shifts twice.
 */
#include "invoice/print/PrintJobPreparation.h"

#include "invoice/page/PageElements.h"
#include "invoice/page/PageModel.h"
#include "invoice/render/PageRenderer.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace invoice {

namespace {

// Offsets in the page's twips. A4FootDrop and A4GridGrowth are added to the page; PaperGridShrink
// is taken off the grid's height.
constexpr int A4FootDrop = 7500;
constexpr int A4GridGrowth = 6800;
constexpr int PaperGridShrink = 400;
constexpr int SignatureBelowGrid = 120;
constexpr int QrBelowSignature = 240;
// Some shops' preprinted paper needs one more row's worth of grid at this height.
constexpr int CorrectedGridHeightFrom = 4695;
// The correction applies only when the height is exactly the From value after the 400 twips
// shrink. For example, a grid of 5095 becomes 4695 and then 4755.
constexpr int CorrectedGridHeightTo = 4755;

// The signature is anchored to the grid's bottom and the QR to the signature. Without a signature
// element, neither of them moves.
void PlaceSignatureAndQrUnderGrid(PageModel& page) {
  PageElement* signature = page.find(elements::Signature);
  if (signature == nullptr) {
    return;
  }
  signature->top = page.grid().bottom() + SignatureBelowGrid;
  if (PageElement* qr = page.find(elements::Qr)) {
    qr->top = signature->top + QrBelowSignature;
  }
}

// Copies left, top and width but keeps the element's own height. A missing element is skipped.
void MoveTo(PageModel& page, const QString& name, const PageElement& place) {
  if (PageElement* element = page.find(name)) {
    element->left = place.left;
    element->top = place.top;
    element->width = place.width;
  }
}

// 1440 twips per inch over 25.4 mm gives about 56.69 twips per millimetre.
constexpr double TwipsPerMillimetre = 1440 / 25.4;

} // namespace

void HideNavigationButtons(PageModel& page) {
  for (int index = 0; index < elements::Navigators.count; ++index) {
    if (PageElement* button = page.find(elements::Navigators(index))) {
      button->visible = false;
    }
  }
}

void PrepareForA4(PageModel& page) {
  for (const QString& name : elements::FootBlock()) {
    if (PageElement* element = page.find(name)) {
      element->top += A4FootDrop;
    }
  }
  page.grid().height += A4GridGrowth;
  PlaceSignatureAndQrUnderGrid(page);
}

void PrepareNumberLine(PageModel& page, const NumberLine& line,
                       const std::function<QString(const QString&)>& translate) {
  PageElement* code = page.find(elements::Code);
  if (code == nullptr) {
    return;
  }
  // The bare number is taken once, so each branch below builds its text from it and never adds a
  // series twice.
  const QString number = code->text;
  const QString seriesPrefix = line.seriesBeforeNumber && !line.series.isEmpty()
                                   ? line.series + QLatin1Char('/')
                                   : QString();
  if (!line.letterhead) {
    PageElement* series = page.find(elements::Series);
    // When the series is joined, it is read from the series box only while that box is visible,
    // and the box is then hidden. A hidden box leaves the number unprefixed.
    if (!line.seriesJoinedToNumber) {
      code->text = seriesPrefix + number;
    } else if (series != nullptr && series->visible) {
      code->text = series->text + number;
      series->visible = false;
    }
    return;
  }
  for (const QLatin1String caption : {elements::CodeCaption, elements::DateCaption,
                                      elements::SellerCaption, elements::SellerCode}) {
    if (PageElement* element = page.find(caption)) {
      element->visible = false;
    }
  }
  QStringList companyRows;
  // The seller row names are kept because their positions are the room the number, date and time
  // move into.
  for (int row = 0; row < elements::SellerLines.count; ++row) {
    companyRows.append(elements::SellerLines(row));
    if (PageElement* seller = page.find(companyRows.last())) {
      seller->visible = false;
    }
  }
  const QStringList moved{elements::Code, elements::Date, elements::Time};
  // Row by row, Code goes into the first seller line's place, Date into the second and Time into
  // the third. This assumes at least three seller lines.
  for (qsizetype row = 0; row < moved.size(); ++row) {
    if (const PageElement* place = page.find(companyRows[row])) {
      const PageElement room = *place;
      MoveTo(page, moved[row], room);
    }
  }
  // At this point Code is known to exist. It reads, for example, "Núm.: A/125".
  page.at(elements::Code).text = translate(QStringLiteral("Núm.: ")) + seriesPrefix + number;
  if (PageElement* date = page.find(elements::Date)) {
    date->text = translate(QStringLiteral("Fecha")) + QStringLiteral(": ") + date->text;
  }
}

void PrepareLogoAndGrid(PageModel& page, const QImage& logo, bool gridHeightCorrection) {
  // A null image leaves the logo elements as they are. Otherwise the box takes the image element's
  // size and the image element is hidden.
  if (!logo.isNull()) {
    PageElement* box = page.find(elements::LogoBox);
    PageElement* image = page.find(elements::LogoImage);
    if (box != nullptr && image != nullptr) {
      box->picture = logo;
      box->width = image->width;
      box->height = image->height;
      box->visible = true;
      image->visible = false;
    }
  }
  LinesGrid& grid = page.grid();
  grid.height -= PaperGridShrink;
  if (gridHeightCorrection && grid.height == CorrectedGridHeightFrom) {
    grid.height = CorrectedGridHeightTo;
  }
  PlaceSignatureAndQrUnderGrid(page);
}

// A4 is 210×297 mm and any other size is treated as 148×210, with the two swapped for landscape
// and the margin taken off both sides. An A4 portrait sheet with 5 mm margins is 200 mm × 56.69 ≈
// 11339 twips wide before PageRenderer::place maps it onto the page.
QRectF NominalPrintableTwips(const PageModel& page, const SheetFormat& format) {
  double width = format.size == PaperSize::A4 ? 210 : 148;
  double height = format.size == PaperSize::A4 ? 297 : 210;
  if (format.orientation == PaperOrientation::Landscape) {
    std::swap(width, height);
  }
  const QRectF area(0, 0, (width - 2 * SheetMarginMillimetres) * TwipsPerMillimetre,
                    (height - 2 * SheetMarginMillimetres) * TwipsPerMillimetre);
  // At 1440 dots per inch the sheet's units are twips.
  return PageRenderer::place(page, area, 1440, format.narrowLayout()).printableTwips;
}

bool FitQrToSheet(PageModel& page, const QRectF& printableTwips) {
  PageElement* qr = page.find(elements::Qr);
  // A QR that is absent, hidden, without a picture or with no size is treated as fitting.
  if (qr == nullptr || !qr->visible || qr->picture.isNull() || qr->width <= 0 || qr->height <= 0) {
    return true;
  }
  // A QR standing partly off the sheet's top or left edge comes inside it.
  const int left = std::max(qr->left, static_cast<int>(std::ceil(printableTwips.left())));
  const int top = std::max(qr->top, static_cast<int>(std::ceil(printableTwips.top())));
  const double roomAcross = printableTwips.right() - left;
  const double roomDown = printableTwips.bottom() - top;
  if (roomAcross <= 0 || roomDown <= 0) {
    return false;
  }
  qr->left = left;
  qr->top = top;
  // Example: printable right edge 11000, QR left 9000 and width 3000. That leaves 2000 of room
  // across, a factor of about 0.667, and a width of 2000, which is at least 1134, so the call
  // returns true.
  const double factor = std::min({1.0, roomAcross / qr->width, roomDown / qr->height});
  if (factor >= 1) {
    return true;
  }
  qr->width = static_cast<int>(std::floor(qr->width * factor));
  qr->height = static_cast<int>(std::floor(qr->height * factor));
  return std::min(qr->width, qr->height) >= SmallestQrTwips;
}

} // namespace invoice
