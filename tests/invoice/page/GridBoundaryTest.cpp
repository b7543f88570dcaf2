/*
 * Checks how GridBoundary moves the top of the lines grid on the design page. Each moveDown lowers
 * the grid's top by 120 and shrinks its height by as much, carrying the header block and Button1
 * along; moveUp undoes one step and refuses at the design top. replay turns a saved offset text
 * into whole steps. offsetToSave gives the offset only while Button1 is visible.
 */
#include "invoice/page/GridBoundary.h"

#include "invoice/page/DesignPage.h"
#include "invoice/page/PageModel.h"

#include <gtest/gtest.h>

using namespace invoice;

namespace {

// Top of the named element, read through page.at.
int TopOf(const PageModel& page, const char* name) {
  return page.at(QLatin1String(name)).top;
}

} // namespace

TEST(GridBoundary, Button1MovesTheHeaderBlockDownWithTheGridTopAndButton2BringsItBack) {
  PageModel page = CreateDesignPage();
  GridBoundary boundary(page, false);

  ASSERT_TRUE(boundary.moveDown());
  // One step from the design top of 1980 gives 2100, and the grid's height drops from 4095 by the
  // same 120.
  EXPECT_EQ(page.grid().top, 2100);
  EXPECT_EQ(page.grid().height, 4095 - 120);
  EXPECT_EQ(TopOf(page, "txtCliente(3)"), 1440 + 120);
  EXPECT_EQ(TopOf(page, "cmdConsultaVendedor(0)"), 360 + 120);
  EXPECT_EQ(TopOf(page, "lbl(50)"), 480 + 120);
  EXPECT_EQ(TopOf(page, "Button1"), 1980 + 120);
  // The title, the series box and, outside Portuguese mode, the copy label stay.
  EXPECT_EQ(TopOf(page, "lbl(1)"), 120);
  EXPECT_EQ(TopOf(page, "txtSerie"), 480);
  EXPECT_EQ(TopOf(page, "lblOriginalDuplicado"), 780);
  // After one step down the offset is 120.
  EXPECT_EQ(boundary.offset(), 120);

  ASSERT_TRUE(boundary.moveUp());
  EXPECT_EQ(page.grid().top, 1980);
  EXPECT_EQ(page.grid().height, 4095);
  EXPECT_EQ(TopOf(page, "txtCliente(3)"), 1440);
  EXPECT_EQ(TopOf(page, "Button1"), 1980);
  // At the design top there is nothing left to give back.
  EXPECT_FALSE(boundary.moveUp());
  EXPECT_EQ(TopOf(page, "txtCliente(0)"), 360);
}

TEST(GridBoundary, PortugueseHeaderCarriesTheCopyLabel) {
  PageModel page = CreateDesignPage();
  // In Portuguese mode the copy label belongs to the header block and moves with it.
  GridBoundary(page, true).moveDown();
  EXPECT_EQ(TopOf(page, "lblOriginalDuplicado"), 780 + 120);
}

TEST(GridBoundary, TheGridKeepsItsMinimumHeight) {
  PageModel page = CreateDesignPage();
  page.grid().height = 975;
  GridBoundary boundary(page, false);
  // 975 - 120 = 855 is still allowed; one more step would leave 735, below the minimum, so it is
  // refused and nothing moves.
  EXPECT_TRUE(boundary.moveDown()); // 975 -> 855
  EXPECT_FALSE(boundary.moveDown());
  EXPECT_EQ(page.grid().height, 855);
  EXPECT_EQ(TopOf(page, "txtCodigo"), 480 + 120);
}

TEST(GridBoundary, ASavedOffsetIsReplayedInWholeSteps) {
  struct Case {
    const char* saved;
    int expectedTop;
  };
  // Only whole steps count: "250" gives two steps (240) and "119" gives none. Empty text, negative
  // values, non-numbers and "2.5e3" leave the grid at 1980, and the spaces around " 360 " are
  // ignored, giving three steps.
  const Case cases[] = {
      {"250", 1980 + 240},
      {"120", 2100},
      {"119", 1980},
      {"0", 1980},
      {"-240", 1980},
      {"", 1980},
      {"abc", 1980},
      {"2.5e3", 1980},
      {" 360 ", 2340},
      // A value beyond the grid's room stops at the minimum height: (4095 - 855) / 120 = 27 steps.
      {"999999999", 1980 + 27 * 120},
  };
  for (const Case& c : cases) {
    PageModel page = CreateDesignPage();
    GridBoundary boundary(page, false);
    boundary.replay(QLatin1String(c.saved));
    EXPECT_EQ(page.grid().top, c.expectedTop) << c.saved;
    EXPECT_EQ(TopOf(page, "Button1"), c.expectedTop) << c.saved;
  }
}

TEST(GridBoundary, TheOffsetIsSavedOnlyWhileButton1IsShown) {
  PageModel page = CreateDesignPage();
  GridBoundary boundary(page, false);
  boundary.moveDown();
  boundary.moveDown();
  EXPECT_EQ(boundary.offsetToSave(), QStringLiteral("240"));
  // Hiding Button1 is enough for offsetToSave to give nothing, even with 240 moved.
  page.at(QStringLiteral("Button1")).visible = false;
  EXPECT_EQ(boundary.offsetToSave(), std::nullopt);
}
