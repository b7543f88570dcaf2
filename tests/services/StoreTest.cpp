#include "services/store/Store.h"
#include "services/store/ConfigStore.h"
#include "services/store/StoreOpener.h"
#include "support/TempShop.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace services;

TEST(Store, OpensTheFourEmbeddedStoresOfTheDemoShop) {
  testing_support::TempShop shop;
  Store& store = shop.store();
  for (const StoreConnection* connection :
       {&store.principal(), &store.data(), &store.profile(), &store.master()}) {
    EXPECT_TRUE(connection->isOpen()) << connection->name().toStdString();
    EXPECT_EQ(connection->dialect().engine(), Engine::Sqlite);
  }
  EXPECT_EQ(
      GetConfigValue(store.principal(), QStringLiteral("CLAVES"), QStringLiteral("ADMINISTRADOR")),
      QStringLiteral("1234"));
  store.close();
  EXPECT_FALSE(store.principal().isOpen());
}

TEST(Store, AMissingStoreFileIsNamedAndNeverCreated) {
  testing_support::TempShop shop;
  ASSERT_TRUE(QFile::remove(shop.path(QStringLiteral("data.sqlite"))));
  Store store;
  const auto opened = store.open(shop.settings(), shop.folders());
  ASSERT_FALSE(opened.has_value());
  EXPECT_EQ(opened.error().connection, QStringLiteral("cnDatos"));
  EXPECT_TRUE(opened.error().location.endsWith(QStringLiteral("data.sqlite")));
  EXPECT_FALSE(QFileInfo::exists(shop.path(QStringLiteral("data.sqlite"))));
  EXPECT_FALSE(store.principal().isOpen()); // what was opened before is closed again
}

TEST(Store, ADamagedStoreFileIsRefusedAndLeftAsItWas) {
  for (const QByteArray& garbage : {QByteArray(4096, 'x'), QByteArray()}) {
    testing_support::TempShop shop;
    const QString path = shop.path(QStringLiteral("master.sqlite"));
    {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(garbage);
    }
    Store store;
    const auto opened = store.open(shop.settings(), shop.folders());
    ASSERT_FALSE(opened.has_value()) << "file of " << garbage.size() << " bytes";
    EXPECT_EQ(opened.error().connection, QStringLiteral("cnMaster"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), garbage);
  }
}

TEST(Store, AnUnsetDataFolderIsAnErrorNotTheCurrentFolder) {
  testing_support::TempShop shop;
  Store store;
  const auto opened = store.open(shop.settings(), StoreFolders{QString(), shop.folder()});
  ASSERT_FALSE(opened.has_value());
  EXPECT_EQ(opened.error().connection, QStringLiteral("cnPrincipal"));
}
