#include "invoice/PageStates.h"

#include "invoice/DesignPage.h"
#include "invoice/PageModel.h"
#include "services/RunSettings.h"

#include <gtest/gtest.h>

using namespace invoice;

namespace {

const PageElement& El(const PageModel& page, const char* name) {
  return page.at(QLatin1String(name));
}

} // namespace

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
  for (const bool archived : {true, false}) {
    services::RunSettings run;
    run.archivedVersionMode = archived;
    run.preticketMode = !archived;
    run.currentVersion = QStringLiteral("3");
    run.currentPreticket = QStringLiteral("17");
    PageModel page = CreateDesignPage();
    page.at(QStringLiteral("lblOriginalDuplicado")).visible = true;
    ApplyButtonStates(page, run);

    EXPECT_EQ(page.background, QColor(0xC0, 0xC0, 0xFF)); // &HFFC0C0 is blue first
    EXPECT_EQ(El(page, "cmdImprimir").text, QStringLiteral(">>>"));
    EXPECT_EQ(El(page, "cmdImprimirT").text, QStringLiteral("<<<"));
    EXPECT_TRUE(El(page, "cmdImprimirT").visible);
    EXPECT_TRUE(El(page, "lblVersion").visible);
    EXPECT_EQ(El(page, "lblVersion").text, archived ? QStringLiteral("3") : QStringLiteral("17"));
    EXPECT_FALSE(El(page, "lblOriginalDuplicado").visible);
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
  run.currentVersion = QStringLiteral("2 OR 1=1");
  PageModel page = CreateDesignPage();
  ApplyButtonStates(page, run);
  EXPECT_EQ(El(page, "lblVersion").text, QStringLiteral("1"));
}

TEST(PageStates, TicketBaiStacksPrintAndCloseAndLocksTheClient) {
  services::RunSettings run;
  run.ticketBaiClient = true;
  PageModel page = CreateDesignPage();
  page.at(QStringLiteral("cmdImprimir")).font.size = 12;
  ApplyButtonStates(page, run);

  EXPECT_EQ(El(page, "cmdImprimir").top, 3000);
  EXPECT_EQ(El(page, "cmdImprimir").width, 870); // two thirds of 1305
  EXPECT_EQ(El(page, "cmdCerrar").top, 3500);
  EXPECT_EQ(El(page, "cmdCerrar").width, 870);
  EXPECT_EQ(El(page, "cmdCerrar").font.size, 12);
  EXPECT_FALSE(El(page, "cmdImprimirT").visible);
  EXPECT_TRUE(El(page, "txtCliente(2)").locked);
}
