#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

namespace pickers {

// How the picker's grid is drawn: font sizes in points, row height and column widths in twips
// (the unit the terminal's settings keep them in).
struct GridLook {
  int headerFontSize = 12;
  int detailFontSize = 20;
  int rowHeightTwips = 600;
  std::vector<std::optional<int>> columnWidthsTwips; // per grid column; empty: the view decides
  bool keyStruckThrough = false;
  std::optional<quint32> headerRgb; // 0xRRGGBB; none: the platform's header colour
};

} // namespace pickers
