/*
 * Builds the client fixture on a temporary demo shop. The constructor records in the master store
 * whether clients were moved ("S" or "N") and inserts two more clients into Clientes. context()
 * bundles the store, the fake dialogs, the fake search, the run settings and the shop folder for
 * the controller. open() runs the controller's open and then its activate.
 */
#include "ClientFixture.h"

#include "services/store/BoundQuery.h"
#include "services/store/ConfigStore.h"
#include "services/store/SettingsCatalogue.h"

#include <QFile>

#include <gtest/gtest.h>

namespace clients_testing {

void Exec(const services::StoreConnection& connection, const QString& sql,
          const QVariantList& values) {
  // done.error() is read only when done holds no value, so the message is empty on success.
  const auto done = services::RunBoundQuery(connection, sql, values);
  EXPECT_TRUE(done.has_value()) << sql.toStdString() << ": "
                                << (done ? "" : done.error().toStdString());
}

ClientShop::ClientShop(bool clientsMoved) {
  services::Store& store = shop.store();
  services::SetConfigValue(store.master(), services::settings::ClientsMoved,
                           clientsMoved ? QStringLiteral("S") : QStringLiteral("N"));
  const QString insert = QStringLiteral(
      "INSERT INTO Clientes (Cliente, Libre1, Libre2, Libre3, Libre4, Libre5, Observaciones) "
      "VALUES (?, ?, ?, ?, ?, ?, ?)");
  // A card client: the reader gives 16 characters, the store keeps the short key.
  Exec(store.data(), insert,
       {50, QStringLiteral("CARD0000000000AB"), QStringLiteral("Ana Card"), QStringLiteral("Rua 1"),
        QStringLiteral("Porto"), QStringLiteral("PT"), QString()});
  // A key holding a quote; the values are bound, so the quote needs no escaping in the SQL.
  Exec(store.data(), insert,
       {51, QStringLiteral("O'Brien"), QStringLiteral("Seán O'Brien"), QStringLiteral("Quay 2"),
        QStringLiteral("Dublin"), QStringLiteral("IE"), QStringLiteral("Quotes in the key")});
}

clients::ClientEntryContext ClientShop::context() {
  return {shop.store(), dialogs, search, run, shop.folder()};
}

std::unique_ptr<clients::ClientEntryController>
ClientShop::open(const std::array<QString, 4>& lines) {
  auto controller = std::make_unique<clients::ClientEntryController>(context());
  controller->open(lines);
  // Calls activate after open, in the same order the form uses.
  controller->activate();
  return controller;
}

void ClientShop::addMarker(const QString& fileName) {
  QFile marker(shop.path(fileName));
  // Opening write-only creates the file empty; QFile closes it when the object is destroyed.
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
}

} // namespace clients_testing
