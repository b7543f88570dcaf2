/*
 * Drives the invoice window with Qt's test helpers against a store built from SQL fixture files,
 * with the dialogs, client entry, printer picker and print conversion supplied by the test's own
 * members. Each test calls open(), which builds the store settings, the controller and the window
 * in that order, loads the sale and waits until the window is exposed. The tests then act through
 * clicks and keys on named widgets and read results back from the controller's page model, the
 * stored configuration, the folder's flag files or a grab of the window. They cover moving the
 * grid block, locked client boxes, layout overlap, button sizes, page rendering and the client
 * controls.
 */
#include "invoice/form/InvoiceWindow.h"
#include "invoice/form/NoClientEntry.h"
#include "invoice/print/PrintJobConversion.h"
#include "invoice/print/PrinterPicker.h"

#include "invoice/page/StoreSettings.h"
#include "services/store/ConfigStore.h"
#include "support/FakeDialogs.h"
#include "support/InvoiceFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

using namespace invoice;
using testing_support::InvoiceFixturePath;

namespace {

class InvoiceWindowTest : public testing::Test {
 protected:
  // Every test starts from these three files applied in this order; the sales opened below, such
  // as 125 and 300, are expected to be present after them.
  InvoiceWindowTest() {
    fixture.applyFile(InvoiceFixturePath(QStringLiteral("shop.sql")));
    fixture.applyFile(InvoiceFixturePath(QStringLiteral("spanish.sql")));
    fixture.applyFile(InvoiceFixturePath(QStringLiteral("browsing.sql")));
  }

  // keyMode is overwritten with "4" whatever the caller passed. A second call replaces settings,
  // controller and window, so a reference returned by an earlier call must not be used after it.
  InvoiceWindow& open(services::RunSettings run) {
    run.keyMode = QStringLiteral("4");
    settings = std::make_unique<StoreSettings>(fixture.store());
    controller = std::make_unique<InvoiceController>(
        InvoiceEnvironment{fixture.store(), *settings, dialogs, run, fixture.folder(),
                           fixture.folder(),
                           services::RegionalSettings(QLocale(QLocale::Spanish, QLocale::Spain))},
        InvoiceForms{clientEntry, printerPicker, conversion});
    // EXPECT rather than ASSERT: a failed load is reported but the window is still built and
    // shown.
    EXPECT_TRUE(controller->load());
    window = std::make_unique<InvoiceWindow>(*controller, dialogs, fixture.folder());
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents(); // the activation runs once the window is up
    return *window;
  }
  // Sale 125 of series A; code and series together name the flag file a4_125A.flag checked in the
  // first test.
  static services::RunSettings LiveSale() {
    services::RunSettings run;
    run.saleCode = QStringLiteral("125");
    run.saleSeries = QStringLiteral("A");
    return run;
  }

  // Looks the widget up by object name; when none exists the failure is recorded with that name
  // and nullptr is returned.
  template <typename Widget> Widget* find(const char* name) const {
    auto* widget = window->findChild<Widget*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  testing_support::InvoiceFixture fixture;
  testing_support::FakeDialogs dialogs;
  NoClientEntry clientEntry;
  NoPrinterPicker printerPicker;
  NoPrintJobConversion conversion;
  // Declared after the fixture and the forms so that window, controller and settings are destroyed
  // first, in that reverse order, before anything they were built from.
  std::unique_ptr<StoreSettings> settings;
  std::unique_ptr<InvoiceController> controller;
  std::unique_ptr<InvoiceWindow> window;
};

} // namespace

// Two clicks on Button1 and one on Button2 must leave the grid top at a base of 1980 plus an
// offset of 120 page units, and Escape must store only that offset, 120, under TOP GRID.
TEST_F(InvoiceWindowTest, TheBoundaryButtonsMoveTheBlockAndEscapeClosesKeepingTheOffset) {
  InvoiceWindow& invoice = open(LiveSale());
  QLineEdit* firstClientLine = find<QLineEdit>("txtCliente(0)");
  const int clientTop = firstClientLine->y();

  QTest::mouseClick(find<QPushButton>("Button1"), Qt::LeftButton);
  QTest::mouseClick(find<QPushButton>("Button1"), Qt::LeftButton);
  QTest::mouseClick(find<QPushButton>("Button2"), Qt::LeftButton);
  EXPECT_EQ(controller->page().grid().top, 1980 + 120);
  EXPECT_GT(firstClientLine->y(), clientTop); // the overlay follows its element
  // The button column moves with the block: Button1 sits where page point 2100 (1980 + 120) maps
  // to in window pixels.
  EXPECT_EQ(find<QPushButton>("Button1")->y(), invoice.toWindow(120, 2100, 345, 555).y());

  QTest::keyClick(&invoice, Qt::Key_Escape);
  EXPECT_FALSE(invoice.isVisible());
  EXPECT_TRUE(controller->isClosed());
  EXPECT_EQ(services::GetConfigValue(fixture.store().profile(),
                                     QStringLiteral("PERSONALIZACIÓN GENERAL"),
                                     QStringLiteral("TOP GRID")),
            QStringLiteral("120"));
  // Escape is the close button: the point-of-sale program gets its flag.
  EXPECT_TRUE(QFile::exists(QDir(fixture.folder()).filePath(QStringLiteral("a4_125A.flag"))));
}

TEST_F(InvoiceWindowTest, ClientBoxesTakeTypingOnlyWhenTheSaleMayBeChanged) {
  open(LiveSale());
  QLineEdit* name = find<QLineEdit>("txtCliente(1)");
  EXPECT_FALSE(name->isReadOnly());
  name->clear();
  QTest::keyClicks(name, QStringLiteral("Miren Agirre"));
  EXPECT_EQ(controller->page().at(QStringLiteral("txtCliente(1)")).text,
            QStringLiteral("Miren Agirre"));

  // The second open replaces the live sale's window with archived sale 300, version 2, where the
  // boxes are read-only.
  services::RunSettings archived;
  archived.saleCode = QStringLiteral("300");
  archived.archivedVersionMode = true;
  archived.currentVersion = QStringLiteral("2");
  open(archived);
  name = find<QLineEdit>("txtCliente(0)");
  EXPECT_TRUE(name->isReadOnly());
  QTest::keyClicks(name, QStringLiteral("xyz"));
  // The typed "xyz" must not reach the model; it keeps the text the fixture gives this version.
  EXPECT_EQ(controller->page().at(QStringLiteral("txtCliente(0)")).text,
            QStringLiteral("second version"));
  EXPECT_EQ(find<QPushButton>("cmdImprimir")->text(), QStringLiteral(">>>"));
  EXPECT_TRUE(find<QPushButton>("cmdImprimirT")->isVisible());
}

// On screen every button and box keeps clear of the others and of the grid, however small the
// page is scaled, and the window fits the screen's free area.
TEST_F(InvoiceWindowTest, NoControlLiesOverAnotherOrOverTheGridAndTheWindowFitsTheScreen) {
  // Run once for the live sale and once for the archived version, since browsing shows extra
  // controls such as cmdImprimirT.
  services::RunSettings archived;
  archived.saleCode = QStringLiteral("300");
  archived.archivedVersionMode = true;
  archived.currentVersion = QStringLiteral("2");
  for (const services::RunSettings& run : {LiveSale(), archived}) {
    SCOPED_TRACE(run.saleCode.toStdString());
    InvoiceWindow& invoice = open(run);
    const LinesGrid& grid = controller->page().grid();
    // The grid has no widget here, so its page rectangle is mapped to window pixels and checked
    // under the name "dbg".
    std::vector<std::pair<QString, QRect>> areas{
        {QStringLiteral("dbg"), invoice.toWindow(grid.left, grid.top, grid.width, grid.height)}};
    for (QWidget* child : invoice.findChildren<QWidget*>()) {
      if (child->isVisible() && (qobject_cast<QPushButton*>(child) != nullptr ||
                                 qobject_cast<QLineEdit*>(child) != nullptr)) {
        areas.emplace_back(child->objectName(), child->geometry());
      }
    }
    QStringList overlaps;
    // Each area must lie inside the window, and each pair of the n areas is compared once, giving
    // n(n-1)/2 checks.
    for (std::size_t i = 0; i < areas.size(); ++i) {
      if (!invoice.rect().contains(areas[i].second)) {
        overlaps << areas[i].first + QStringLiteral(" / the window's edge");
      }
      for (std::size_t j = i + 1; j < areas.size(); ++j) {
        if (areas[i].second.intersects(areas[j].second)) {
          overlaps << areas[i].first + QStringLiteral(" / ") + areas[j].first;
        }
      }
    }
    EXPECT_TRUE(overlaps.isEmpty()) << overlaps.join(QStringLiteral(", ")).toStdString();
    // Compares the frame geometry, title bar included, with the screen's area left free by panels.
    EXPECT_TRUE(invoice.screen()->availableGeometry().contains(invoice.frameGeometry()));
  }
}

// The buttons of the column beside the grid are as big as a finger needs, or as big as the room
// they have: one pixel more to the right or down would touch another control, the grid or the
// window's edge.
TEST_F(InvoiceWindowTest, TheColumnButtonsAreFingerSizedOrFillTheirRoom) {
  InvoiceWindow& invoice = open(LiveSale());
  const LinesGrid& grid = controller->page().grid();
  // Every visible child, of any widget type, counts as taken room, plus the grid's rectangle.
  std::vector<QRect> taken{invoice.toWindow(grid.left, grid.top, grid.width, grid.height)};
  std::vector<QPushButton*> column;
  for (QWidget* child : invoice.findChildren<QWidget*>()) {
    if (!child->isVisible()) {
      continue;
    }
    taken.push_back(child->geometry());
    auto* button = qobject_cast<QPushButton*>(child);
    if (button != nullptr && (button->objectName().startsWith(QStringLiteral("cmdNavegador")) ||
                              button->objectName().startsWith(QStringLiteral("Button")))) {
      column.push_back(button);
    }
  }
  // The navigation and Button controls together must make six buttons in the column.
  ASSERT_EQ(column.size(), 6U);
  for (const QPushButton* button : column) {
    SCOPED_TRACE(button->objectName().toStdString());
    const QRect area = button->geometry();
    // A one-pixel growth is blocked if it leaves the window or newly meets a taken rectangle;
    // other != area skips the button's own entry, and rectangles the button already touched are
    // ignored. Example: a 30-pixel-wide button passes only if widening it to 31 would hit a
    // neighbour or the edge.
    const auto blocked = [&](const QRect& grown) {
      return !invoice.rect().contains(grown) || std::ranges::any_of(taken, [&](const QRect& other) {
        return other != area && grown.intersects(other) && !area.intersects(other);
      });
    };
    EXPECT_TRUE(area.width() >= 40 || blocked(area.adjusted(0, 0, 1, 0))) << area.width();
    EXPECT_TRUE(area.height() >= 40 || blocked(area.adjusted(0, 0, 0, 1))) << area.height();
    EXPECT_FALSE(button->text().isEmpty()); // the captions stay
  }
}

TEST_F(InvoiceWindowTest, TheWindowShowsThePageWithTheTotalWhereTxtTotalStands) {
  InvoiceWindow& invoice = open(LiveSale());
  // The first grab shows the sale with its total; the second, after clearing txtTotal, isolates
  // what that text draws.
  const QImage withSale = invoice.grab().toImage();
  const PageElement& total = controller->page().at(QStringLiteral("txtTotal"));
  const QRect totalArea = invoice.toWindow(total.left, total.top, total.width, total.height);

  controller->page().at(QStringLiteral("txtTotal")).text.clear();
  const QImage withoutTotal = invoice.grab().toImage();

  // Not blank: a good share of the window is drawn in something other than the page colour.
  const QRgb paper = withSale.pixel(invoice.width() - 2, invoice.height() - 2);
  int drawn = 0;
  // Sampling every second pixel both ways visits about a quarter of the image, so the bound asks
  // that over one sample in fifty differ from the paper. Example: an 800 by 600 window gives
  // 120000 samples and a bound of 2400.
  for (int y = 0; y < withSale.height(); y += 2) {
    for (int x = 0; x < withSale.width(); x += 2) {
      drawn += withSale.pixel(x, y) != paper ? 1 : 0;
    }
  }
  EXPECT_GT(drawn, withSale.width() * withSale.height() / 4 / 50);

  int changedInTotal = 0;
  // Both edges are inclusive, matching QRect's bottom() and right().
  for (int y = totalArea.top(); y <= totalArea.bottom(); ++y) {
    for (int x = totalArea.left(); x <= totalArea.right(); ++x) {
      changedInTotal += withSale.pixel(x, y) != withoutTotal.pixel(x, y) ? 1 : 0;
    }
  }
  EXPECT_GT(changedInTotal, 10) << "the total 17,50 is drawn inside txtTotal";
  // Nothing else depends on the total's text.
  EXPECT_EQ(withSale.copy(0, 0, invoice.width(), totalArea.top()),
            withoutTotal.copy(0, 0, invoice.width(), totalArea.top()));
}

TEST_F(InvoiceWindowTest, ThePageIsWhitePaperInsideAndAroundItsBoxes) {
  InvoiceWindow& invoice = open(LiveSale());
  // Clearing the total first keeps its text from landing on the sampled centre.
  controller->page().at(QStringLiteral("txtTotal")).text.clear();
  const QImage shown = invoice.grab().toImage();
  const PageElement& total = controller->page().at(QStringLiteral("txtTotal"));
  // Insetting by 3 pixels keeps the sample off the box's border.
  const QRect inside =
      invoice.toWindow(total.left, total.top, total.width, total.height).adjusted(3, 3, -3, -3);
  EXPECT_EQ(QColor(shown.pixel(inside.center())), QColor(Qt::white));
  EXPECT_EQ(QColor(shown.pixel(invoice.width() - 2, invoice.height() - 2)), QColor(Qt::white));
}

TEST_F(InvoiceWindowTest, TheDocumentLabelTheFirstClientBoxAndTheClientButtonsReachTheForm) {
  // Sale 201 gets codigoT 15, and sale 210 gives tax number 509999990 the name Ana Costa for the
  // lookup below.
  fixture.applyFile(InvoiceFixturePath(QStringLiteral("portuguese.sql")));
  fixture.apply(QStringLiteral(
      "UPDATE Facturas SET codigoT='15' WHERE Codigo=201;\n"
      "INSERT INTO Facturas (Codigo, Serie, Fecha, Cliente1, Cliente2, Cliente3, Cliente4) "
      "VALUES (210, 'P', '2014-01-01', '509999990', 'Ana Costa', 'Rua Nova 2', 'Faro');\n"));
  services::RunSettings run;
  run.saleCode = QStringLiteral("201");
  run.portugueseMode = true;
  InvoiceWindow& invoice = open(run);
  // Keyboard focus and the double-click are checked only once the window is active.
  invoice.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&invoice));

  const PageElement& label = controller->page().at(QStringLiteral("lbl(1)"));
  QTest::mouseDClick(&invoice, Qt::LeftButton, {},
                     invoice.toWindow(label.left, label.top, label.width, label.height).center());
  EXPECT_EQ(label.text, QStringLiteral("Ticket"));

  QLineEdit* first = find<QLineEdit>("txtCliente(0)");
  first->setFocus();
  first->clear();
  QTest::keyClicks(first, QStringLiteral("509999990"));
  // Moving focus away from the first box is what must fill the second box from sale 210.
  find<QLineEdit>("txtCliente(2)")->setFocus();
  EXPECT_EQ(find<QLineEdit>("txtCliente(1)")->text(), QStringLiteral("Ana Costa"));

  // The stand-in client entry form cancels; the focus still goes back to the first box.
  QTest::mouseClick(find<QPushButton>("cmdConsultaCliente(2)"), Qt::LeftButton);
  EXPECT_TRUE(first->hasFocus());
  EXPECT_EQ(find<QLineEdit>("txtCliente(1)")->text(), QStringLiteral("Ana Costa"));
}
