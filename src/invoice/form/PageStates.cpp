#include "invoice/form/PageStates.h"

#include "invoice/form/Browsing.h"
#include "invoice/page/PageElements.h"
#include "invoice/page/PageModel.h"
#include "services/RunSettings.h"

#include <algorithm>

namespace invoice {

namespace {

// &HFFC0C0, the colour the shop knows as "browsing an old version".
const QColor BrowsingBackground(0xC0, 0xC0, 0xFF);

constexpr int TicketBaiPrintTop = 3000;
constexpr int TicketBaiCloseTop = 3500;
// Room left between two controls placed next to each other.
constexpr int ControlGap = 15;

void SetVisible(PageModel& page, const QString& name, bool visible) {
  if (PageElement* element = page.find(name)) {
    element->visible = visible;
  }
}

// A browsed document is history: its client and company stay as they were.
void LockClientAndCompany(PageModel& page) {
  for (int row = 0; row < elements::ClientLines.count; ++row) {
    page.at(elements::ClientLines(row)).locked = true;
    page.at(elements::SellerLines(row)).locked = true;
    SetVisible(page, elements::ClientLookups(row), false);
    SetVisible(page, elements::SellerLookups(row), false);
  }
}

void ShowBrowsingButtons(PageModel& page, const services::RunSettings& run) {
  page.background = BrowsingBackground;
  PageElement& next = page.at(elements::Print);
  next.text = QStringLiteral(">>>");
  next.visible = true;
  PageElement& previous = page.at(elements::PrintTicket);
  previous.text = QStringLiteral("<<<");
  previous.visible = true;
  PageElement& version = page.at(elements::Version);
  version.visible = true;
  // The load reads the version (or pre-ticket code) from this caption when the run names none;
  // the number being browsed starts from there.
  if (const auto number = Browsing::FromRun(run).current(); number && *number > 0) {
    version.text = QString::number(*number);
  }
  SetVisible(page, elements::CopyLine, false);
  LockClientAndCompany(page);
}

// The series box would lie over the code box at its design place: it takes the free room between
// the code box and the client block, on the same row.
void PlaceSeriesBesideCode(PageModel& page) {
  const PageElement& code = page.at(elements::Code);
  const PageElement& client = page.at(elements::ClientLines(0));
  PageElement& series = page.at(elements::Series);
  series.left = code.right() + ControlGap;
  series.top = code.top;
  series.width = client.left - ControlGap - series.left;
}

// The row navigation keeps its column beside the grid and its order (first, back, on, last),
// around the print and close buttons: the first-row button above them, the others below.
void PlaceNavigationAround(PageModel& page, const PageElement& print, const PageElement& close) {
  const int order[] = {3, 0, 1, 2};
  int top = page.at(elements::BoundaryDown).bottom() + ControlGap;
  for (int index : order) {
    PageElement& button = page.at(elements::Navigators(index));
    if (top + button.height > print.top - ControlGap && top < close.bottom() + ControlGap) {
      top = close.bottom() + ControlGap;
    }
    button.top = top;
    top += button.height + ControlGap;
  }
}

void StackButtonsForTicketBai(PageModel& page) {
  for (int row = 0; row < elements::ClientLines.count; ++row) {
    page.at(elements::ClientLines(row)).locked = true;
  }
  PageElement& print = page.at(elements::Print);
  print.top = TicketBaiPrintTop;
  // Stacked beside the grid, the buttons end before its first column.
  print.width = std::min(print.width * 2 / 3, page.grid().left - ControlGap - print.left);
  SetVisible(page, elements::PrintTicket, false);
  PageElement& close = page.at(elements::Close);
  close.top = TicketBaiCloseTop;
  close.width = print.width;
  close.font = print.font;
  PlaceNavigationAround(page, print, close);
  PlaceSeriesBesideCode(page);
}

} // namespace

void ApplyButtonStates(PageModel& page, const services::RunSettings& run) {
  SetVisible(page, elements::PrintTicket, false);
  if (Browsing::FromRun(run).isActive()) {
    ShowBrowsingButtons(page, run);
  }
  if (run.ticketBaiClient) {
    StackButtonsForTicketBai(page);
  }
}

} // namespace invoice
