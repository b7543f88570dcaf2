// The design page against what the rest of the program takes for granted: every element the code
// names exists, everything shown lies on the page, the roles the painter reads are where the
// amounts and buttons are, and the grid holds whole rows of its own type. Overlaps are checked by
// PageOverlapTest.
#include "invoice/page/DesignPage.h"
#include "invoice/page/PageElements.h"
#include "invoice/render/QtFont.h"

#include <QFontMetrics>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <numeric>

using namespace invoice;
namespace e = invoice::elements;

namespace {

QStringList CatalogueNames() {
  QStringList names{e::Title,
                    e::CodeCaption,
                    e::Code,
                    e::Series,
                    e::DateCaption,
                    e::Date,
                    e::Time,
                    e::CopyLine,
                    e::Version,
                    e::ClientCaption,
                    e::SellerCaption,
                    e::SellerCode,
                    e::SellerName,
                    e::TaxBandsCaption,
                    e::TaxIncluded,
                    e::VatCaption,
                    e::Vat,
                    e::VatCurrency,
                    e::TotalCaption,
                    e::Total,
                    e::TotalCurrency,
                    e::PaidCaption,
                    e::Paid,
                    e::PaidCurrency,
                    e::ChangeCaption,
                    e::Change,
                    e::ChangeCurrency,
                    e::FootCaption,
                    e::PageNumber,
                    e::CarriedForward,
                    e::PaymentDetails,
                    e::Closing1,
                    e::Closing2,
                    e::Closing3,
                    e::Signature,
                    e::Qr,
                    e::LogoBox,
                    e::LogoImage,
                    e::Print,
                    e::PrintTicket,
                    e::Close,
                    e::BoundaryDown,
                    e::BoundaryUp};
  for (const e::ElementArray& array :
       {e::ClientLines, e::ClientLookups, e::SellerLines, e::SellerLookups, e::TaxBases,
        e::TaxRates, e::TaxQuotas, e::FreeLabels, e::FreeLines, e::Navigators, e::PageNumbers,
        e::CarriedForwards}) {
    names += array.all();
  }
  for (int number = 1; number <= e::FrameLineCount; ++number) {
    names << e::FrameLine(number);
  }
  return names;
}

} // namespace

TEST(DesignPage, HasEveryElementTheCatalogueNamesAndNoOther) {
  const PageModel page = CreateDesignPage();
  const QStringList catalogue = CatalogueNames();
  for (const QString& name : catalogue) {
    EXPECT_NE(page.find(name), nullptr) << name.toStdString();
  }
  const QSet<QString> known(catalogue.begin(), catalogue.end());
  for (const PageElement& element : page.elements()) {
    EXPECT_TRUE(known.contains(element.name)) << element.name.toStdString();
    // page.at returns the element found for that name, so a second element with the same name
    // resolves to the first one and fails here.
    EXPECT_EQ(&page.at(element.name), &element) << element.name.toStdString(); // added once
  }
  // The blocks that other code moves or fills together may name only catalogue elements.
  for (const QStringList& block : {e::HeaderBlock(true), e::FootBlock(), e::AmountBoxes()}) {
    for (const QString& name : block) {
      EXPECT_TRUE(known.contains(name)) << name.toStdString();
    }
  }
}

TEST(DesignPage, EverythingShownLiesOnThePage) {
  const PageModel page = CreateDesignPage();
  for (const PageElement& element : page.elements()) {
    if (!element.visible) {
      continue;
    }
    SCOPED_TRACE(element.name.toStdString());
    // Lines have only end points to check, and each of them must lie within the panel, edges
    // included.
    if (element.isLine()) {
      for (const int x : {element.x1, element.x2}) {
        EXPECT_GE(x, 0);
        EXPECT_LE(x, page.panelWidth);
      }
      for (const int y : {element.y1, element.y2}) {
        EXPECT_GE(y, 0);
        EXPECT_LE(y, page.panelHeight);
      }
      continue;
    }
    // A box with no width or height, or one starting left of or above the panel, would also fail
    // here, not only one that runs past the right or bottom edge.
    EXPECT_GT(element.width, 0);
    EXPECT_GT(element.height, 0);
    EXPECT_GE(element.left, 0);
    EXPECT_GE(element.top, 0);
    EXPECT_LE(element.right(), page.panelWidth);
    EXPECT_LE(element.bottom(), page.panelHeight);
  }
  // Only the grid's left, right and bottom are checked here; its top is pinned to DesignTop by the
  // grid test.
  const LinesGrid& grid = page.grid();
  EXPECT_GE(grid.left, 0);
  EXPECT_LE(grid.right(), page.panelWidth);
  EXPECT_LE(grid.bottom(), page.panelHeight);
}

TEST(DesignPage, FreeAndFrameElementsWaitHidden) {
  const PageModel page = CreateDesignPage();
  // Free labels and lines and the frame lines stay hidden until settings place them.
  for (const QString& name : e::FreeLabels.all() + e::FreeLines.all()) {
    EXPECT_FALSE(page.at(name).visible) << name.toStdString();
  }
  for (int number = 1; number <= e::FrameLineCount; ++number) {
    EXPECT_FALSE(page.at(e::FrameLine(number)).visible) << number;
  }
  // The series box, the version caption and the ticket button also start hidden.
  for (const QLatin1String hidden : {e::Series, e::Version, e::PrintTicket}) {
    EXPECT_FALSE(page.at(hidden).visible) << hidden.data();
  }
  // The load reads the version from this caption before anything sets it.
  EXPECT_EQ(page.at(e::Version).text, QStringLiteral("1"));
}

// The painter knows amounts and screen controls only by their role.
TEST(DesignPage, RolesMarkTheAmountsAndEveryButton) {
  const PageModel page = CreateDesignPage();
  const QStringList amounts = e::AmountBoxes();
  for (const PageElement& element : page.elements()) {
    SCOPED_TRACE(element.name.toStdString());
    const bool amount = amounts.contains(element.name);
    // The role and the list must agree both ways: an amount box without the role fails, and so
    // does the role on anything outside AmountBoxes.
    EXPECT_EQ(element.role == ElementRole::AmountBox, amount);
    if (amount) {
      EXPECT_EQ(element.kind, ElementKind::TextBox);
      EXPECT_EQ(element.alignment, TextAlignment::Right);
    }
    // Buttons and the screen-control role match both ways as well, so a button without the role
    // fails, and so does the role on anything that is not a button.
    EXPECT_EQ(element.role == ElementRole::ScreenControl, element.kind == ElementKind::Button);
    // Text boxes are boxed, except the foot texts parked at the right edge until placed.
    if (element.kind == ElementKind::TextBox) {
      const bool parked =
          QStringList{e::PaymentDetails, e::Closing1, e::Closing2, e::Closing3}.contains(
              element.name);
      EXPECT_EQ(element.borderStyle, parked ? 0 : 1);
    }
  }
}

TEST(DesignPage, GridHoldsWholeRowsOfItsTypeBetweenItsBoundaryButtons) {
  const PageModel page = CreateDesignPage();
  const LinesGrid& grid = page.grid();
  // The column widths must add up to exactly the grid's width, so a widened column needs another
  // one narrowed.
  const int widths = std::accumulate(grid.columns.begin(), grid.columns.end(), 0,
                                     [](int sum, const GridColumn& c) { return sum + c.width; });
  EXPECT_EQ(widths, grid.width);
  // A row lower than either font's line height would clip its text.
  EXPECT_GE(grid.rowHeight, QFontMetrics(ToQFont(grid.font)).height());
  EXPECT_GE(grid.rowHeight, QFontMetrics(ToQFont(grid.headFont)).height());
  EXPECT_GE(grid.visibleRows(), 1);
  // The header and all visible rows must fit inside the grid's height.
  EXPECT_LE(grid.headerHeight() + grid.visibleRows() * grid.rowHeight, grid.height);
  EXPECT_EQ(grid.top, LinesGrid::DesignTop);
  // The boundary's buttons mark the grid's ends: the one moves with its top, the other stays at
  // its foot.
  EXPECT_EQ(page.at(e::BoundaryDown).top, grid.top);
  EXPECT_EQ(page.at(e::BoundaryUp).bottom(), grid.bottom());
  // The down button lies wholly to the left of the grid, so it never covers a cell.
  EXPECT_LE(page.at(e::BoundaryDown).right(), grid.left);
}
