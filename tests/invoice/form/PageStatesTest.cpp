/*
 * Checks ApplyButtonStates on a fresh design page for the modes of services::RunSettings: a live
 * sale, archived-version and pre-ticket browsing, a version text that is not a number, and the
 * ticketBai layout. Each test builds its own page from CreateDesignPage, and some first set a
 * field the call must reset, so the result is shown to come from ApplyButtonStates.
 */
#include "invoice/form/PageStates.h"

#include "invoice/page/DesignPage.h"
#include "invoice/page/PageModel.h"
#include "services/RunSettings.h"

#include <gtest/gtest.h>

#include <QRect>
#include <QStringList>

using namespace invoice;

namespace {

const PageElement& El(const PageModel& page, const char* name) {
  return page.at(QLatin1String(name));
}

} // namespace

// Default settings mean a live sale; the ticket button is made visible first so that hiding it
// must come from the call.
TEST(PageStates, ALiveSaleHidesOnlyTheTicketButton) {
  PageModel page = CreateDesignPage();
  page.at(QStringLiteral("cmdImprimirT")).visible = true;
  ApplyButtonStates(page, services::RunSettings{});
  EXPECT_FALSE(El(page, "cmdImprimirT").visible);
  EXPECT_TRUE(El(page, "cmdImprimir").visible);
  EXPECT_EQ(El(page, "cmdImprimir").text, QStringLiteral("A4/A5"));
  EXPECT_FALSE(El(page, "lblVersion").visible);
  EXPECT_FALSE(El(page, "txtCliente(0)").locked);
  EXPECT_TRUE(El(page, "cmdConsultaCliente(0)").visible);
  EXPECT_EQ(page.background, QColor(Qt::white));
}

TEST(PageStates, BrowsingModesGiveALightBlueReadOnlyPage) {
  // Exactly one browsing mode is on in each pass; the version label shows currentVersion "3" when
  // archived and currentPreticket "17" otherwise.
  for (const bool archived : {true, false}) {
    services::RunSettings run;
    run.archivedVersionMode = archived;
    run.preticketMode = !archived;
    run.currentVersion = QStringLiteral("3");
    run.currentPreticket = QStringLiteral("17");
    PageModel page = CreateDesignPage();
    // Made visible first so the call is seen to hide it.
    page.at(QStringLiteral("lblOriginalDuplicado")).visible = true;
    ApplyButtonStates(page, run);

    EXPECT_EQ(page.background, QColor(0xC0, 0xC0, 0xFF)); // &HFFC0C0 is blue first
    EXPECT_EQ(El(page, "cmdImprimir").text, QStringLiteral(">>>"));
    EXPECT_EQ(El(page, "cmdImprimirT").text, QStringLiteral("<<<"));
    EXPECT_TRUE(El(page, "cmdImprimirT").visible);
    EXPECT_TRUE(El(page, "lblVersion").visible);
    EXPECT_EQ(El(page, "lblVersion").text, archived ? QStringLiteral("3") : QStringLiteral("17"));
    EXPECT_FALSE(El(page, "lblOriginalDuplicado").visible);
    // All four client and seller rows are locked and lose their lookup buttons.
    for (int row = 0; row < 4; ++row) {
      EXPECT_TRUE(page.at(ArrayElementName(QStringLiteral("txtCliente"), row)).locked);
      EXPECT_TRUE(page.at(ArrayElementName(QStringLiteral("txtVendedor"), row)).locked);
      EXPECT_FALSE(page.at(ArrayElementName(QStringLiteral("cmdConsultaCliente"), row)).visible);
      EXPECT_FALSE(page.at(ArrayElementName(QStringLiteral("cmdConsultaVendedor"), row)).visible);
    }
  }
}

TEST(PageStates, AVersionNumberThatIsNoNumberKeepsTheFirstVersion) {
  services::RunSettings run;
  run.archivedVersionMode = true;
  // A version text that is not a plain whole number yields "1" in the label.
  run.currentVersion = QStringLiteral("2 OR 1=1");
  PageModel page = CreateDesignPage();
  ApplyButtonStates(page, run);
  EXPECT_EQ(El(page, "lblVersion").text, QStringLiteral("1"));
}

TEST(PageStates, TicketBaiStacksPrintAndCloseAndLocksTheClient) {
  services::RunSettings run;
  run.ticketBaiClient = true;
  PageModel page = CreateDesignPage();
  // Set before the call so cmdCerrar can be checked to take the same font size.
  page.at(QStringLiteral("cmdImprimir")).font.size = 12;
  ApplyButtonStates(page, run);

  // Print and close are stacked 500 units apart, both 465 units wide.
  EXPECT_EQ(El(page, "cmdImprimir").top, 3000);
  // Two thirds of 1305 would reach over the grid's first column: they end before it.
  EXPECT_EQ(El(page, "cmdImprimir").width, 600 - 15 - 120);
  EXPECT_EQ(El(page, "cmdCerrar").top, 3500);
  EXPECT_EQ(El(page, "cmdCerrar").width, 600 - 15 - 120);
  EXPECT_EQ(El(page, "cmdCerrar").font.size, 12);
  EXPECT_FALSE(El(page, "cmdImprimirT").visible);
  EXPECT_TRUE(El(page, "txtCliente(2)").locked);
}

TEST(PageStates, TicketBaiControlsLeaveEachOtherFree) {
  services::RunSettings run;
  run.ticketBaiClient = true;
  PageModel page = CreateDesignPage();
  ApplyButtonStates(page, run);
  // txtSerie is shown after the call, so its place must already suit a visible box.
  page.at(QStringLiteral("txtSerie")).visible = true; // as the load shows it for such a sale

  const auto rect = [&page](const QString& name) {
    const PageElement& element = page.at(name);
    return QRect(element.left, element.top, element.width, element.height);
  };
  // Listed in the order expected from top to bottom: index 3, then 0, 1 and 2.
  const QStringList navigation{
      QStringLiteral("cmdNavegadorUsuario(3)"), QStringLiteral("cmdNavegadorUsuario(0)"),
      QStringLiteral("cmdNavegadorUsuario(1)"), QStringLiteral("cmdNavegadorUsuario(2)")};
  QStringList column = navigation;
  column << QStringLiteral("Button1") << QStringLiteral("Button2") << QStringLiteral("cmdImprimir")
         << QStringLiteral("cmdCerrar");
  // Each of the eight column controls is compared once with every later one.
  for (qsizetype i = 0; i < column.size(); ++i) {
    for (qsizetype j = i + 1; j < column.size(); ++j) {
      EXPECT_FALSE(rect(column[i]).intersects(rect(column[j])))
          << column[i].toStdString() << " / " << column[j].toStdString();
    }
  }
  for (qsizetype i = 1; i < navigation.size(); ++i) { // first, back, on, last from the top
    EXPECT_LT(rect(navigation[i - 1]).top(), rect(navigation[i]).top());
  }
  for (const char* header : {"txtCodigo", "txtCliente(0)", "lbl(50)"}) {
    EXPECT_FALSE(rect(QStringLiteral("txtSerie")).intersects(rect(QLatin1String(header))))
        << header;
  }
  // The series box shares the code box's row while keeping clear of it.
  EXPECT_EQ(El(page, "txtSerie").top, El(page, "txtCodigo").top);
}
