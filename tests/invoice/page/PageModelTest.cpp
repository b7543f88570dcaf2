#include "invoice/page/PageModel.h"

#include <gtest/gtest.h>

using namespace invoice;

namespace {

PageElement Element(const QString& name, ElementKind kind, const QString& text = {}) {
  PageElement element;
  element.name = name;
  element.kind = kind;
  element.text = text;
  return element;
}

} // namespace

TEST(PageModel, ElementsKeepTheirDrawingOrderAndAreFoundByName) {
  PageModel page;
  page.add(Element(ArrayElementName(QStringLiteral("lbl"), 1), ElementKind::Label,
                   QStringLiteral("Venta")));
  page.add(Element(QStringLiteral("txtCodigo"), ElementKind::TextBox));
  page.add(Element(QStringLiteral("lbl(1)"), ElementKind::Label, QStringLiteral("Factura")));

  ASSERT_EQ(page.elements().size(), 2u);
  EXPECT_EQ(page.elements()[0].name, QStringLiteral("lbl(1)"));
  EXPECT_EQ(page.at(QStringLiteral("lbl(1)")).text, QStringLiteral("Factura"));
  EXPECT_EQ(page.find(QStringLiteral("lbl(99)")), nullptr);
}

// The code names only elements the design page creates; a name that slipped past that stops a
// debug build at once, and never throws through a form in the shop's build.
TEST(PageModelDeathTest, AMissingNameStopsADebugBuildAndNothingElse) {
  PageModel page;
  page.add(Element(QStringLiteral("txtTotal"), ElementKind::TextBox, QStringLiteral("12,50")));
#if defined(QT_NO_DEBUG)
  PageElement& missing = page.at(QStringLiteral("txtTotall"));
  EXPECT_FALSE(missing.visible);
  EXPECT_TRUE(missing.text.isEmpty());
  missing.text = QStringLiteral("lost");
  EXPECT_EQ(page.elements().size(), 1U); // the page itself is unchanged
  EXPECT_EQ(page.find(QStringLiteral("txtTotall")), nullptr);
#else
  EXPECT_DEATH(page.at(QStringLiteral("txtTotall")), "no page element txtTotall");
#endif
  EXPECT_EQ(page.at(QStringLiteral("txtTotal")).text, QStringLiteral("12,50"));
}

TEST(LinesGrid, VisibleRowsAreTheWholeRowsBelowTheHeader) {
  LinesGrid grid;
  grid.height = 4095;
  grid.rowHeight = 285;
  EXPECT_EQ(grid.visibleRows(), 13); // (4095 - 285) / 285
  grid.columnHeaders = false;
  EXPECT_EQ(grid.visibleRows(), 14);
  grid.rowHeight = 0;
  EXPECT_EQ(grid.visibleRows(), 0);
  EXPECT_EQ(grid.lines.cell(5, 1), QString()); // past the last line: an empty cell
}
