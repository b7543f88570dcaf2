/*
 * Checks the paged client details text. Pages 1 to 5 each hold a title, an empty line and one
 * client's fields, with lines joined by CR LF. Before each test the fixture inserts one client
 * whose Libre1 holds the key 777. The tests read page texts directly. They then page forward and
 * back and open the gifts panel, which only the loyalty page allows.
 */
#include "clients/ClientDetailsPages.h"

#include "ClientFixture.h"

#include <gtest/gtest.h>

using namespace clients;
using clients_testing::Exec;

namespace {

// Page lines are joined with CR LF. A field with no value still leaves its own empty line, as
// pages 4 and 5 show.
const QString Break = QStringLiteral("\r\n");

class ClientDetailsPagesTest : public testing::Test {
 protected:
  testing_support::TempShop shop;
  const QString key = QStringLiteral("777");

  // The key is bound into Libre1, while Cliente holds 70. The pages find this row by the string
  // 777. Fax is NULL, so page 2 ends on the fax label with nothing after it.
  void SetUp() override {
    Exec(shop.store().data(),
         QStringLiteral("INSERT INTO Clientes (Cliente, Libre1, Observaciones, Dirección, "
                        "Población, CP, Provincia, Teléfono, Fax, BancoNombre, CCCBanco, "
                        "CCCAgencia, CCCControl, CCCCuenta, BancoAgencia, Denominación, email, "
                        "FechaInicioFidelizacion) VALUES (70, ?, 'Paga al contado', 'Calle Sol 3', "
                        "'Sevilla', '41001', 'Sevilla', '954000000', NULL, 'Banco Sur', '0049', "
                        "'1234', '56', '0123456789', 'Oficina Centro', 'Sol SL', "
                        "'sol@example.test', '2024-05-17')"),
         {key});
  }
};

} // namespace

TEST_F(ClientDetailsPagesTest, EachPageShowsItsTitleAndTheClientsData) {
  ClientDetailsPages pages(shop.store().data());
  EXPECT_EQ(pages.pageText(1, key),
            QStringLiteral("Observaciones") + Break + Break + QStringLiteral("Paga al contado"));
  // Postcode and town share one line joined by " - ", the province comes next, and phone and fax
  // share the last line.
  EXPECT_EQ(pages.pageText(2, key),
            QStringLiteral("Datos dirección") + Break + Break + QStringLiteral("Calle Sol 3") +
                Break + QStringLiteral("41001 - Sevilla") + Break + QStringLiteral("Sevilla") +
                Break + QStringLiteral("Teléfono: 954000000 - Fax: "));
  // The four stored account parts are joined by single spaces into one line.
  EXPECT_EQ(pages.pageText(3, key), QStringLiteral("Datos bancarios") + Break + Break +
                                        QStringLiteral("Banco Sur") + Break +
                                        QStringLiteral("0049 1234 56 0123456789") + Break +
                                        QStringLiteral("Oficina Centro"));
  EXPECT_EQ(pages.pageText(4, key), QStringLiteral("Datos Internet") + Break + Break +
                                        QStringLiteral("Sol SL") + Break + Break +
                                        QStringLiteral("sol@example.test"));
  // The stored date 2024-05-17 comes back as 17/05/2024. The points line has nothing after its
  // label.
  EXPECT_EQ(pages.pageText(5, key), QStringLiteral("Datos fidelización") + Break + Break +
                                        QStringLiteral("Inicio: 17/05/2024") + Break + Break +
                                        QStringLiteral("Puntos: "));
}

TEST_F(ClientDetailsPagesTest, UnknownKeysShowTitlesAndNoLoyaltyDateShowsOnlyPoints) {
  ClientDetailsPages pages(shop.store().data());
  // A key that matches no client gives the title alone, without the two breaks after it. A key
  // written as an SQL condition matches nothing either.
  EXPECT_EQ(pages.pageText(3, QStringLiteral("nobody' OR '1'='1")),
            QStringLiteral("Datos bancarios"));
  // The demo client 600123456 has no loyalty start.
  EXPECT_EQ(pages.pageText(5, QStringLiteral("600123456")), QStringLiteral("Datos fidelización") +
                                                                Break + Break + Break + Break +
                                                                QStringLiteral("Puntos: "));
}

TEST_F(ClientDetailsPagesTest, PagingPastTheEndCountsOnAndTheGiftsOpenOnlyOnLoyalty) {
  ClientDetailsPages pages(shop.store().data());
  // No page shows until the first forward, and the gifts cannot open then.
  EXPECT_FALSE(pages.showsPage());
  pages.showGifts();
  EXPECT_FALSE(pages.giftsVisible());
  // Six forwards from nothing reach page 6, which has no text of its own and still shows the
  // loyalty page.
  for (int click = 0; click < 6; ++click) {
    pages.forward(key);
  }
  EXPECT_EQ(pages.page(), 6);
  EXPECT_TRUE(pages.text().startsWith(QStringLiteral("Datos fidelización")));
  pages.showGifts();
  EXPECT_TRUE(pages.giftsVisible());
  pages.back(key); // back to 5: still the loyalty page, gifts closed
  EXPECT_FALSE(pages.giftsVisible());
  EXPECT_TRUE(pages.text().startsWith(QStringLiteral("Datos fidelización")));
  pages.back(key);
  EXPECT_TRUE(pages.text().startsWith(QStringLiteral("Datos Internet")));
  pages.showGifts();
  EXPECT_FALSE(pages.giftsVisible());
  // Four more backs from page 4 reach the state with no page, where the text is empty.
  for (int click = 0; click < 4; ++click) {
    pages.back(key);
  }
  EXPECT_FALSE(pages.showsPage());
  EXPECT_EQ(pages.text(), QString());
  // loyalty jumps straight to page 5 and shows it.
  pages.loyalty(key);
  EXPECT_EQ(pages.page(), 5);
  EXPECT_TRUE(pages.showsPage());
}
