/*
 * Applies the shop's frame settings to the page model before each sheet. FrameSettings::read turns
 * each setting into a flag, and PageFrames::apply edits elements in place. It enlarges the total
 * once, strips box borders, builds the client, company and header frames from the bounds of the
 * boxes they surround, and then sets each frame's line width. Missing frame lines are created as
 * Line elements. HideFrame must run before PlaceFrame so that an explicit header frame on
 * letterhead shows again.
 */
#include "invoice/render/PageFrames.h"

#include "invoice/page/PageElements.h"
#include "invoice/page/PageModel.h"
#include "invoice/page/SettingsSource.h"
#include "services/store/SettingsCatalogue.h"

#include <QRect>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace invoice {

namespace settings = services::settings;

namespace {

// Points added to the font size of the total and its currency sign.
constexpr double BiggerTotalPoints = 4;
// The frames stand a little apart from the boxes they surround.
constexpr int FrameGap = 20;
// A header whose boxes are stacked is framed down to this far below the top of the time box.
constexpr int HeaderFrameBelowTime = 300;

bool IsOn(const SettingsSource& settings, const services::Setting& setting) {
  // Only an exact "S" switches a setting on; "s", "N" or an empty value leave it off.
  return settings.read(setting) == QStringLiteral("S");
}

void RemoveBorders(PageModel& page, const QStringList& names) {
  for (const QString& name : names) {
    if (PageElement* element = page.find(name)) {
      element->borderStyle = 0;
    }
  }
}

// A frame line missing from the layout is added here. Whether found or added, the line is made
// visible, which reverses an earlier HideFrame.
void SetLine(PageModel& page, int number, QLine line, int width) {
  PageElement* element = page.find(elements::FrameLine(number));
  if (element == nullptr) {
    PageElement added;
    added.name = elements::FrameLine(number);
    added.kind = ElementKind::Line;
    element = &page.add(added);
  }
  element->x1 = line.x1();
  element->y1 = line.y1();
  element->x2 = line.x2();
  element->y2 = line.y2();
  element->borderWidth = width;
  element->visible = true;
}

// Four frame lines from `first` on: left, top, right, bottom.
void PlaceFrame(PageModel& page, int first, QRect frame) {
  // An existing first line's width is used for all four lines, and a new frame starts thin; apply
  // then sets the width from the bold flag in any case.
  const int width = page.find(elements::FrameLine(first)) != nullptr
                        ? page.at(elements::FrameLine(first)).borderWidth
                        : PageFrames::ThinWidth;
  const int left = frame.left();
  // Right and bottom are left+width and top+height, not QRect::right(), which is one less. A frame
  // (100, 200, 500, 300) gives lines at x 100 and 600 and at y 200 and 500.
  const int right = frame.left() + frame.width();
  const int top = frame.top();
  const int bottom = frame.top() + frame.height();
  SetLine(page, first, {left, top, left, bottom}, width);
  SetLine(page, first + 1, {left, top, right, top}, width);
  SetLine(page, first + 2, {right, top, right, bottom}, width);
  SetLine(page, first + 3, {left, bottom, right, bottom}, width);
}

void SetFrameWidth(PageModel& page, int first, int width) {
  // Only frame lines that exist are changed; no line is created here.
  for (int number = first; number < first + 4; ++number) {
    if (PageElement* line = page.find(elements::FrameLine(number))) {
      line->borderWidth = width;
    }
  }
}

void HideFrame(PageModel& page, int first) {
  for (int number = first; number < first + 4; ++number) {
    if (PageElement* line = page.find(elements::FrameLine(number))) {
      line->visible = false;
    }
  }
}

// The frame around a block of four stacked boxes: from a little left of the first box, from its
// top, down to the last box's bottom, to the right edge of the block.
std::optional<QRect> BlockFrame(const PageModel& page, const elements::ElementArray& lines) {
  const PageElement* first = page.find(lines(0));
  const PageElement* last = page.find(lines(lines.count - 1));
  if (first == nullptr || last == nullptr) {
    return std::nullopt;
  }
  const int left = first->left - FrameGap;
  // Only the first and last boxes are measured; the widest of those two sets the right edge. A
  // first box at left 1000 puts the frame's left edge at 980.
  const int right = std::max(first->right(), last->right());
  return QRect(left, first->top, right - left, last->bottom() - first->top);
}

std::optional<QRect> HeaderFrame(const PageModel& page, bool letterhead) {
  const PageElement* code = page.find(elements::Code);
  const PageElement* date = page.find(elements::Date);
  const PageElement* time = page.find(elements::Time);
  if (code == nullptr || date == nullptr || time == nullptr) {
    return std::nullopt;
  }
  // On letterhead paper the boxes were moved into the company block's room: the frame follows
  // them; otherwise it starts a little left of the number box.
  const int left = letterhead ? std::min({code->left, date->left, time->left}) - FrameGap
                              : code->left - FrameGap;
  const int right = std::max({code->right(), date->right(), time->right()});
  const int top = std::min({code->top, date->top, time->top});
  // The boxes count as stacked only when time lies strictly below date and date strictly below
  // code. A time box at top 2000 then gives a bottom of 2300; otherwise the frame ends at the
  // lowest bottom of the three.
  const bool stacked = time->top > date->top && date->top > code->top;
  const int bottom = stacked ? time->top + HeaderFrameBelowTime
                             : std::max({code->bottom(), date->bottom(), time->bottom()});
  return QRect(left, top, right - left, bottom - top);
}

} // namespace

FrameSettings FrameSettings::read(const SettingsSource& source) {
  FrameSettings read;
  read.biggerTotal = IsOn(source, settings::BiggerTotal);
  read.noHeaderBoxes = IsOn(source, settings::NoHeaderBoxes);
  read.noClientBoxes = IsOn(source, settings::NoClientBoxes);
  read.noCompanyBoxes = IsOn(source, settings::NoCompanyBoxes);
  read.noFootBoxes = IsOn(source, settings::NoFootBoxes);
  read.clientFrame = IsOn(source, settings::ClientFrame);
  read.clientFrameBold = IsOn(source, settings::ClientFrameBold);
  read.companyFrame = IsOn(source, settings::CompanyFrame);
  read.companyFrameBold = IsOn(source, settings::CompanyFrameBold);
  read.letterhead = IsOn(source, settings::Letterhead);
  read.headerFrame = IsOn(source, settings::HeaderFrame);
  read.headerFrameBold = IsOn(source, settings::HeaderFrameBold);
  return read;
}

void PageFrames::apply(PageModel& page) {
  // The first frame-line number of each block, so each frame uses that number and the next three.
  constexpr int clientLines = 1;
  constexpr int companyLines = 5;
  constexpr int headerLines = 9;
  const FrameSettings& s = m_settings;
  // apply runs before every sheet, and this flag keeps the 4 points from being added more than
  // once.
  if (s.biggerTotal && !m_totalEnlarged) {
    for (const QLatin1String name : {elements::Total, elements::TotalCurrency}) {
      if (PageElement* element = page.find(name)) {
        element->font.size += BiggerTotalPoints;
      }
    }
    m_totalEnlarged = true;
  }
  if (s.noHeaderBoxes) {
    RemoveBorders(page, {elements::Code, elements::Date, elements::Time});
  }
  if (s.noClientBoxes) {
    RemoveBorders(page, elements::ClientLines.all());
  }
  if (s.noCompanyBoxes) {
    RemoveBorders(page, elements::SellerLines.all());
  }
  if (s.noFootBoxes) {
    RemoveBorders(page, elements::AmountBoxes());
  }
  if (s.clientFrame) {
    if (const auto frame = BlockFrame(page, elements::ClientLines)) {
      PlaceFrame(page, clientLines, *frame);
    }
  }
  // The width is set even when the frame setting is off, so frame lines already in the layout
  // follow the bold flag.
  SetFrameWidth(page, clientLines, s.clientFrameBold ? BoldWidth : ThinWidth);
  if (s.companyFrame) {
    if (const auto frame = BlockFrame(page, elements::SellerLines)) {
      PlaceFrame(page, companyLines, *frame);
    }
  }
  SetFrameWidth(page, companyLines, s.companyFrameBold ? BoldWidth : ThinWidth);
  if (s.letterhead) {
    HideFrame(page, headerLines);
  }
  if (s.headerFrame) {
    if (const auto frame = HeaderFrame(page, s.letterhead)) {
      PlaceFrame(page, headerLines, *frame);
    }
  }
  SetFrameWidth(page, headerLines, s.headerFrameBold ? BoldWidth : ThinWidth);
}

} // namespace invoice
