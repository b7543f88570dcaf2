#include "invoice/form/RowNavigation.h"

#include "invoice/page/LinesGrid.h"

#include <gtest/gtest.h>

using namespace invoice;

namespace {

LinesGrid GridWithRows(int rows) {
  LinesGrid grid;
  for (int row = 0; row < rows; ++row) {
    grid.lines.appendRow();
  }
  return grid;
}

} // namespace

TEST(RowNavigation, EachButtonMovesTheCurrentRowWithinTheLines) {
  struct Case {
    int rows;
    int start;
    int index;
    int expected;
  };
  const Case cases[] = {
      {5, 2, 0, 1}, {5, 0, 0, 0},  // back, not before the first line
      {5, 2, 1, 3}, {5, 4, 1, 4},  // on, not past the last line
      {5, 1, 2, 4}, {0, 0, 2, 0},  // last line; an empty grid stays on row 0
      {5, 3, 3, 0},                // first line
      {5, 3, 4, 3}, {5, 3, -1, 3}, // no such button
  };
  for (const Case& c : cases) {
    LinesGrid grid = GridWithRows(c.rows);
    grid.bookmark = c.start;
    NavigateRows(grid, c.index);
    EXPECT_EQ(grid.bookmark, c.expected)
        << c.rows << " rows, from " << c.start << ", button " << c.index;
  }
}

TEST(RowNavigation, TheGridScrollsToKeepTheCurrentRowInView) {
  LinesGrid grid = GridWithRows(40); // 13 rows in view at the design height
  ASSERT_EQ(grid.visibleRows(), 13);
  NavigateRows(grid, 2);
  EXPECT_EQ(grid.bookmark, 39);
  EXPECT_EQ(grid.firstRow, 27);
  NavigateRows(grid, 3);
  EXPECT_EQ(grid.firstRow, 0);
}
