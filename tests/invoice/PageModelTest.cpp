#include "invoice/PageModel.h"

#include <gtest/gtest.h>

using namespace invoice;

TEST(PageModel, ElementsKeepTheirDrawingOrderAndAreFoundByName) {
  PageModel page;
  page.add({.name = ArrayElementName(QStringLiteral("lbl"), 1), .text = QStringLiteral("Venta")});
  page.add({.name = QStringLiteral("txtCodigo"), .kind = ElementKind::TextBox});
  page.add({.name = QStringLiteral("lbl(1)"), .text = QStringLiteral("Factura")});

  ASSERT_EQ(page.elements().size(), 2u);
  EXPECT_EQ(page.elements()[0].name, QStringLiteral("lbl(1)"));
  EXPECT_EQ(page.at(QStringLiteral("lbl(1)")).text, QStringLiteral("Factura"));
  EXPECT_EQ(page.find(QStringLiteral("lbl(99)")), nullptr);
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
