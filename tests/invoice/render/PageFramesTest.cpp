/*
 * Checks PageFrames, which is built from FrameSettings and changes the lines and boxes of the page
 * from CreateDesignPage. Read builds those settings from fake settings in which each listed
 * variable is "S" and every other one is unset. The tests cover the frames drawn 20 units to the
 * left of the client and company blocks and the header frame. They also cover the letterhead
 * setting hiding the header lines, per-block removal of box borders, and the enlarged total.
 * Repeated `apply` calls on the same page must not enlarge the total again.
 */
#include "invoice/render/PageFrames.h"
#include "invoice/page/DesignPage.h"

#include "FakeSettings.h"

#include <gtest/gtest.h>

using namespace invoice;

namespace {

// The line's two end points are copied from its element, so a missing name is left to the page's
// `at`.
QLine LineOf(const PageModel& page, int number) {
  const PageElement& line = page.at(QStringLiteral("Line%1").arg(number));
  return QLine(line.x1, line.y1, line.x2, line.y2);
}

FrameSettings Read(std::initializer_list<const char*> onVariables) {
  FakeSettings settings;
  for (const char* variable : onVariables) {
    settings.values.insert(QString::fromUtf8(variable), QStringLiteral("S"));
  }
  return FrameSettings::read(settings);
}

} // namespace

TEST(PageFrames, FramesTheClientAndCompanyBlocksInTheirWidth) {
  PageModel page = CreateDesignPage();
  PageFrames frames(
      Read({"RECUADROS UNICOS CLIENTE", "RECUADROS UNICOS NEGR CLI", "RECUADROS UNICOS EMPRESA"}));
  frames.apply(page);
  const PageElement& first = page.at(QStringLiteral("txtCliente(0)"));
  const PageElement& last = page.at(QStringLiteral("txtCliente(3)"));
  // The frame's left edge is 20 units to the left of the first client box, and its right edge is
  // that box's right edge.
  const int left = first.left - 20;
  EXPECT_EQ(LineOf(page, 1), QLine(left, first.top, left, last.bottom()));
  EXPECT_EQ(LineOf(page, 2), QLine(left, first.top, first.right(), first.top));
  EXPECT_EQ(LineOf(page, 4), QLine(left, last.bottom(), first.right(), last.bottom()));
  // With these three settings, Line1 to Line4 are expected at BoldWidth and Line5 to Line8 at
  // ThinWidth, all visible.
  for (int number = 1; number <= 8; ++number) {
    const PageElement& line = page.at(QStringLiteral("Line%1").arg(number));
    EXPECT_TRUE(line.visible) << number;
    EXPECT_EQ(line.borderWidth, number <= 4 ? PageFrames::BoldWidth : PageFrames::ThinWidth)
        << number;
  }
  // The company frame uses the same 20-unit offset from its first box.
  EXPECT_EQ(LineOf(page, 5).x1(), page.at(QStringLiteral("txtVendedor(0)")).left - 20);
  // The header frame's setting is not given, so its first line stays hidden.
  EXPECT_FALSE(page.at(QStringLiteral("Line9")).visible);
}

TEST(PageFrames, HeaderFrameReachesBelowTheTimeBoxAndLetterheadHidesItUnlessAsked) {
  {
    PageModel page = CreateDesignPage();
    PageFrames(Read({"RECUADROS UNICOS"})).apply(page);
    const PageElement& code = page.at(QStringLiteral("txtCodigo"));
    const PageElement& time = page.at(QStringLiteral("txtHora"));
    // The header's left line runs from the top of txtCodigo to 300 units below the top of txtHora.
    EXPECT_EQ(LineOf(page, 9), QLine(code.left - 20, code.top, code.left - 20, time.top + 300));
    EXPECT_TRUE(page.at(QStringLiteral("Line12")).visible);
  }
  {
    PageModel page = CreateDesignPage();
    // Starting Line9 as visible shows that `apply` hides it actively rather than leaving the
    // earlier state.
    page.at(QStringLiteral("Line9")).visible = true; // left over from an earlier sheet
    PageFrames(Read({"MEMBRETE FV"})).apply(page);
    for (int number = 9; number <= 12; ++number) {
      EXPECT_FALSE(page.at(QStringLiteral("Line%1").arg(number)).visible) << number;
    }
  }
}

// Each setting removes the border of a box in its own block, and only the foot setting also
// removes txtTotal's border.
TEST(PageFrames, RemovesBoxBordersByBlockAndEnlargesTheTotalOnlyOnce) {
  struct Case {
    const char* setting;
    const char* box;
  } const cases[] = {{"CUADROS A4/A5 CAB", "txtFecha"},
                     {"CUADROS CLIENTE", "txtCliente(2)"},
                     {"CUADROS EMPRESA", "txtVendedor(3)"},
                     {"CUADROS A4/A5 PIE", "txtCuotaIVA(1)"},
                     {"CUADROS A4/A5 PIE", "txtCambio"}};
  for (const Case& c : cases) {
    PageModel page = CreateDesignPage();
    ASSERT_EQ(page.at(QLatin1String(c.box)).borderStyle, 1) << c.box;
    PageFrames(Read({c.setting})).apply(page);
    EXPECT_EQ(page.at(QLatin1String(c.box)).borderStyle, 0) << c.setting;
    const bool footBoxes = QLatin1String(c.setting) == QLatin1String("CUADROS A4/A5 PIE");
    EXPECT_EQ(page.at(QStringLiteral("txtTotal")).borderStyle, footBoxes ? 0 : 1) << c.setting;
  }
  PageModel page = CreateDesignPage();
  // The original size is kept so the growth can be measured after two calls.
  const double size = page.at(QStringLiteral("txtTotal")).font.size;
  PageFrames frames(Read({"TOTAL MAS GRANDE"}));
  frames.apply(page);
  frames.apply(page); // the frame procedure runs before every sheet
  // The total grows by 4 once, not by 8, after two calls to `apply`.
  EXPECT_DOUBLE_EQ(page.at(QStringLiteral("txtTotal")).font.size, size + 4);
  // The caption lbl(15) grows by the same 4, measured against a freshly built page.
  EXPECT_DOUBLE_EQ(page.at(QStringLiteral("lbl(15)")).font.size,
                   CreateDesignPage().at(QStringLiteral("lbl(15)")).font.size + 4);
}
