#include "invoice/page/DesignPage.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace invoice;

namespace {

struct Expected {
  const char* name;
  ElementKind kind;
  int left;
  int top;
  int width;
  int height;
};

} // namespace

TEST(DesignPage, SampleElementsStandWhereTheFormPlacesThem) {
  const PageModel page = CreateDesignPage();
  const Expected samples[] = {
      {"lbl(1)", ElementKind::Label, 120, 120, 2280, 435},
      {"txtSerie", ElementKind::TextBox, 660, 480, 1200, 315},
      {"txtCliente(2)", ElementKind::TextBox, 2400, 1080, 3480, 315},
      {"cmdConsultaVendedor(3)", ElementKind::Button, 10200, 1440, 295, 315},
      {"txtPorcentajeIva(0)", ElementKind::TextBox, 4920, 6600, 840, 315},
      {"txtCuotaIVA(2)", ElementKind::TextBox, 5880, 7320, 960, 315},
      {"txtIva", ElementKind::TextBox, 8160, 6240, 1560, 315},
      {"lbl(3)", ElementKind::Label, 9760, 7320, 840, 315},
      {"lblPagina(0)", ElementKind::Label, 1680, 6645, 2040, 315},
      {"lblSumaSigue(0)", ElementKind::Label, 1680, 7035, 2040, 315},
      {"txtDespedida3", ElementKind::TextBox, 10200, 3480, 495, 315},
      {"lblLibre(14)", ElementKind::Label, 10200, 7560, 1080, 315},
      {"picBitmapQR", ElementKind::Picture, 240, 6360, 1425, 1395},
      {"Button2", ElementKind::Button, 120, 5520, 345, 555},
  };
  for (const Expected& sample : samples) {
    SCOPED_TRACE(sample.name);
    const PageElement* element = page.find(QString::fromUtf8(sample.name));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->kind, sample.kind);
    EXPECT_EQ(element->left, sample.left);
    EXPECT_EQ(element->top, sample.top);
    EXPECT_EQ(element->width, sample.width);
    EXPECT_EQ(element->height, sample.height);
  }
}

TEST(DesignPage, EveryElementHasItsOwnNameAndTheFreeOnesWaitHidden) {
  const PageModel page = CreateDesignPage();
  for (const PageElement& element : page.elements()) {
    SCOPED_TRACE(element.name.toStdString());
    EXPECT_EQ(&page.at(element.name), &element); // no name added twice
    const bool free = element.name.startsWith(QStringLiteral("lblLibre")) ||
                      element.name.startsWith(QStringLiteral("LineLibre")) ||
                      element.name.startsWith(QStringLiteral("Line"));
    if (free) {
      EXPECT_FALSE(element.visible);
    }
    // Text boxes are boxed, except the foot texts parked at the right edge until placed.
    if (element.kind == ElementKind::TextBox) {
      EXPECT_EQ(element.borderStyle,
                element.name.startsWith(QStringLiteral("txtDespedida")) ? 0 : 1);
    }
  }
  EXPECT_NE(page.find(QStringLiteral("LineLibre(19)")), nullptr);
  EXPECT_NE(page.find(QStringLiteral("Line12")), nullptr);
  for (const char* hidden : {"txtSerie", "lblVersion", "cmdImprimirT"}) {
    EXPECT_FALSE(page.at(QString::fromUtf8(hidden)).visible) << hidden;
  }
  EXPECT_EQ(page.at(QStringLiteral("lblVersion")).text, QStringLiteral("1"));
}

TEST(DesignPage, DrawingOrderFollowsTheFormAndAmountsAlignRight) {
  const PageModel page = CreateDesignPage();
  const auto position = [&page](const char* name) {
    return &page.at(QString::fromUtf8(name)) - page.elements().data();
  };
  EXPECT_LT(position("lbl(50)"), position("lbl(1)"));
  EXPECT_LT(position("txtCliente(3)"), position("lbl(2)"));
  EXPECT_LT(position("txtCambio"), position("lblPagina(0)"));
  EXPECT_LT(position("lblLibre(0)"), position("LineLibre(0)"));
  EXPECT_EQ(page.at(QStringLiteral("txtTotal")).alignment, TextAlignment::Right);
  EXPECT_EQ(page.at(QStringLiteral("txtBase(1)")).alignment, TextAlignment::Right);
  EXPECT_EQ(page.at(QStringLiteral("txtCliente(0)")).alignment, TextAlignment::Left);
}

TEST(DesignPage, GridColumnsFillTheGrid) {
  const PageModel page = CreateDesignPage();
  const LinesGrid& grid = page.grid();
  EXPECT_EQ(grid.left, 600);
  EXPECT_EQ(grid.top, 1980);
  EXPECT_EQ(grid.height, 4095);
  const int widths = std::accumulate(grid.columns.begin(), grid.columns.end(), 0,
                                     [](int sum, const GridColumn& c) { return sum + c.width; });
  EXPECT_EQ(widths, grid.width);
  EXPECT_EQ(grid.columns[LinesGrid::Amount].alignment, TextAlignment::Right);
  EXPECT_EQ(grid.columns[LinesGrid::Description].caption, QStringLiteral("Producto"));
}
