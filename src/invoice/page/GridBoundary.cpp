/*
 * Moves the boundary between the page's header block and its lines grid in fixed steps. Each step
 * changes the grid's top and height by the same amount in opposite directions, so the grid's
 * bottom stays put, and shifts each header-block element found on the page by that amount. The
 * offset from the design top is read back as text to save. A saved offset is replayed through the
 * same downward steps, so a replay is held to the same limits as a move made on screen.
 */
#include "invoice/page/GridBoundary.h"

#include "invoice/page/PageElements.h"
#include "invoice/page/PageModel.h"
#include "services/RunSettings.h"

#include <QStringList>

namespace invoice {

GridBoundary::GridBoundary(PageModel& page, bool portugueseMode)
    : m_page(page), m_portugueseMode(portugueseMode) {}

// From the design height of 4095 the grid takes 27 steps of 120 down to 855, and the next call
// returns false.
bool GridBoundary::moveDown() {
  LinesGrid& grid = m_page.grid();
  if (grid.height <= MinimumGridHeight) {
    return false;
  }
  grid.height -= Step;
  grid.top += Step;
  shiftHeaderBlock(Step);
  return true;
}

// Only the top is checked. Moving up undoes earlier downward steps and stops once the top is back
// at the design top.
bool GridBoundary::moveUp() {
  LinesGrid& grid = m_page.grid();
  if (grid.top <= DesignGridTop) {
    return false;
  }
  grid.height += Step;
  grid.top -= Step;
  shiftHeaderBlock(-Step);
  return true;
}

int GridBoundary::offset() const {
  return m_page.grid().top - DesignGridTop;
}

std::optional<QString> GridBoundary::offsetToSave() const {
  // An element missing from the page is treated like a hidden one, so nothing is saved.
  const PageElement* button = m_page.find(elements::BoundaryDown);
  if (button == nullptr || !button->visible) {
    return std::nullopt;
  }
  return QString::number(offset());
}

void GridBoundary::replay(const QString& savedOffset) {
  const auto value = services::wholeNumber(savedOffset.trimmed());
  if (!value || *value <= 0) {
    return;
  }
  // Each step stops by itself at the minimum height, so a huge saved value cannot run long.
  for (qint64 step = 0; step < *value / Step; ++step) {
    if (!moveDown()) {
      break;
    }
  }
}

// Names in the header block that the page does not hold are skipped. The grid is not in that list,
// so the callers change it themselves.
void GridBoundary::shiftHeaderBlock(int by) {
  for (const QString& name : elements::HeaderBlock(m_portugueseMode)) {
    if (PageElement* element = m_page.find(name)) {
      element->top += by;
    }
  }
}

} // namespace invoice
