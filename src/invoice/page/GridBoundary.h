#pragma once

#include "invoice/page/LinesGrid.h"

#include <QString>

#include <optional>

namespace invoice {

class PageModel;

// The boundary between the header block and the lines grid, which the shop moves in 120-twip steps
// with `Button1` (more room for the header) and `Button2` (more room for the lines). The offset of
// the grid from its design top is kept between runs in the terminal's "TOP GRID" setting.
class GridBoundary {
 public:
  static constexpr int Step = 120;
  static constexpr int DesignGridTop = LinesGrid::DesignTop;
  // The grid never shrinks below this height, so a few lines always stay in view.
  static constexpr int MinimumGridHeight = 855;

  // `lblOriginalDuplicado` belongs to the header block only in Portuguese mode, where it is shown.
  GridBoundary(PageModel& page, bool portugueseMode);

  // `Button1`: the grid gets shorter from the top and the header block moves down with it; false
  // when the grid is already at its minimum height.
  bool moveDown();
  // `Button2`: the reverse; false when the grid is back at its design top.
  bool moveUp();

  int offset() const;
  // The text to keep in "TOP GRID" when the page closes, or nothing when `Button1` is hidden (the
  // page was never adjustable, so the saved value stays as it is).
  std::optional<QString> offsetToSave() const;
  // Replays a saved offset as whole steps of `Button1`: 250 gives two steps, the rest is dropped;
  // a value that is no positive number moves nothing.
  void replay(const QString& savedOffset);

 private:
  void shiftHeaderBlock(int by);

  PageModel& m_page;
  bool m_portugueseMode;
};

} // namespace invoice
