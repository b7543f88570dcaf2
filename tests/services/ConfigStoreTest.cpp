#include "services/store/ConfigStore.h"
#include "services/store/SettingsCatalogue.h"
#include "support/TempShop.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace services;

namespace {

int rowCount(const StoreConnection& connection, const QString& group, const QString& variable) {
  QSqlQuery query(connection.database());
  query.prepare(QStringLiteral("SELECT COUNT(*) FROM Config WHERE Grupo = ? AND Variable = ?"));
  query.addBindValue(group);
  query.addBindValue(variable);
  return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

} // namespace

TEST(ConfigStore, FirstReadCreatesTheRowWithItsDefault) {
  testing_support::TempShop shop;
  const StoreConnection& profile = shop.store().profile();
  const QString group = QStringLiteral("PERSONALIZACIÓN GENERAL");
  EXPECT_EQ(GetConfigValue(profile, group, QStringLiteral("NUEVA")), QString());
  EXPECT_EQ(rowCount(profile, group, QStringLiteral("NUEVA")), 1);
  EXPECT_EQ(GetConfigValue(profile, group, QStringLiteral("NUEVA")), QString());
  EXPECT_EQ(rowCount(profile, group, QStringLiteral("NUEVA")), 1);

  EXPECT_EQ(GetConfigValue(profile, group, QStringLiteral("PREGUNTAR ALMACÉN")),
            QStringLiteral("False"));
  EXPECT_EQ(GetConfigVar(profile, group, QStringLiteral("PREGUNTAR ALMACÉN")),
            QStringLiteral("False"));
  EXPECT_EQ(rowCount(profile, group, QStringLiteral("PREGUNTAR ALMACÉN")), 1);
}

TEST(ConfigStore, SetConfigValueAddsOrUpdatesOneRow) {
  testing_support::TempShop shop;
  const StoreConnection& principal = shop.store().principal();
  const QString group = QStringLiteral("PERSONALIZACIÓN LOCAL");
  SetConfigValue(principal, group, QStringLiteral("ALTO"), QStringLiteral("700"));
  EXPECT_EQ(GetConfigValue(principal, group, QStringLiteral("ALTO")), QStringLiteral("700"));
  SetConfigValue(principal, group, QStringLiteral("ALTO"), QStringLiteral("D'Artagnan"));
  EXPECT_EQ(GetConfigValue(principal, group, QStringLiteral("ALTO")), QStringLiteral("D'Artagnan"));
  EXPECT_EQ(rowCount(principal, group, QStringLiteral("ALTO")), 1);
  // The shop's engines compare names without regard to case: "alto" is the same setting.
  EXPECT_EQ(GetConfigValue(principal, group, QStringLiteral("alto")), QStringLiteral("D'Artagnan"));
  SetConfigValue(principal, group.toLower(), QStringLiteral("alto"), QStringLiteral("800"));
  EXPECT_EQ(GetConfigValue(principal, group, QStringLiteral("ALTO")), QStringLiteral("800"));
  EXPECT_EQ(rowCount(principal, group, QStringLiteral("ALTO")), 1);
  EXPECT_EQ(rowCount(principal, group.toLower(), QStringLiteral("alto")), 0);
}

TEST(ConfigStore, NamesMatchWithoutRegardToCaseAccentedLettersIncluded) {
  testing_support::TempShop shop;
  const StoreConnection& principal = shop.store().principal();
  QSqlQuery write(principal.database());
  ASSERT_TRUE(write.exec(QStringLiteral("UPDATE Config SET Grupo = 'claves', Variable = "
                                        "'administrador' WHERE Grupo = 'CLAVES'")));
  ASSERT_TRUE(write.exec(QStringLiteral("INSERT INTO Config (Grupo, Variable, Valor) VALUES "
                                        "('personalización general', 'tamaño_x%', '7')")));
  EXPECT_EQ(
      ReadConfigValue(principal, settings::AdministratorPassword).value_or(QStringLiteral("?")),
      QStringLiteral("1234"));
  EXPECT_EQ(rowCount(principal, QStringLiteral("CLAVES"), QStringLiteral("ADMINISTRADOR")), 0);
  EXPECT_EQ(GetConfigValue(principal, QStringLiteral("PERSONALIZACIÓN GENERAL"),
                           QStringLiteral("TAMAÑO_X%")),
            QStringLiteral("7"));
  // Wildcards of the narrowing pattern stand for themselves, and a different accent is a
  // different name, as in the shop's engines.
  EXPECT_EQ(GetConfigValue(principal, QStringLiteral("PERSONALIZACIÓN GENERAL"),
                           QStringLiteral("TAMAÑOAXB")),
            QString());
  EXPECT_EQ(GetConfigValue(principal, QStringLiteral("PERSONALIZACION GENERAL"),
                           QStringLiteral("TAMAÑO_X%")),
            QString());
}

TEST(ConfigStore, AMissingRowThatCannotBeAddedIsAnErrorNotAnEmptyValue) {
  testing_support::TempShop shop;
  const StoreConnection& principal = shop.store().principal();
  QSqlQuery write(principal.database());
  ASSERT_TRUE(write.exec(QStringLiteral("DELETE FROM Config WHERE Grupo = 'CLAVES'")));
  ASSERT_TRUE(write.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Config BEGIN "
                                        "SELECT RAISE(ABORT, 'store refuses writes'); END")));
  const auto read = ReadConfigValue(principal, settings::AdministratorPassword);
  ASSERT_FALSE(read.has_value());
  EXPECT_TRUE(read.error().contains(QStringLiteral("store refuses writes")))
      << read.error().toStdString();
  EXPECT_EQ(GetConfigValue(principal, settings::AdministratorPassword), QString());
}

TEST(ConfigStore, ReadingAStoreThatIsNotOpenReportsInsteadOfInventingAValue) {
  const StoreConnection nowhere(QStringLiteral("no such connection"), StoreDialect());
  EXPECT_FALSE(ReadConfigValue(nowhere, QStringLiteral("CLAVES"), QStringLiteral("X")).has_value());
  EXPECT_EQ(GetConfigValue(nowhere, QStringLiteral("CLAVES"), QStringLiteral("X")), QString());
  SetConfigValue(nowhere, QStringLiteral("CLAVES"), QStringLiteral("X"), QStringLiteral("1"));
  EXPECT_FALSE(AddConfigDefault(nowhere, QStringLiteral("CLAVES"), QStringLiteral("X")));
}

TEST(ConfigStore, AStoreWithoutTheSettingsTableReadsEmpty) {
  testing_support::TempShop shop;
  // Clients live in the data store, which has no settings table.
  const auto read = ReadConfigValue(shop.store().data(), QStringLiteral("A"), QStringLiteral("B"));
  ASSERT_FALSE(read.has_value());
  // The reason names the table and what is wrong, not a parameter count.
  EXPECT_TRUE(read.error().contains(QStringLiteral("Config"))) << read.error().toStdString();
  EXPECT_TRUE(read.error().contains(QStringLiteral("no such table"))) << read.error().toStdString();
}

TEST(ConfigStore, ANewRowHoldsTextNeverNull) {
  // The point-of-sale program reads the same rows and expects text.
  testing_support::TempShop shop;
  const StoreConnection& principal = shop.store().principal();
  GetConfigValue(principal, QStringLiteral("CLAVES"), QStringLiteral("NUEVA"));
  QSqlQuery query(principal.database());
  query.prepare(QStringLiteral("SELECT Valor IS NULL, Valor FROM Config WHERE Variable = ?"));
  query.addBindValue(QStringLiteral("NUEVA"));
  ASSERT_TRUE(query.exec() && query.next());
  EXPECT_EQ(query.value(0).toInt(), 0);
  EXPECT_EQ(query.value(1).toString(), QString());
}

TEST(ConfigStore, CatalogueSettingsReadWithTheirReadersDefault) {
  testing_support::TempShop shop;
  const StoreConnection& principal = shop.store().principal();
  const Setting width{QStringLiteral("PRUEBA"),
                      QStringLiteral("ANCHO"),
                      SettingStore::Principal,
                      {},
                      QStringLiteral("30")};
  EXPECT_EQ(ReadSetting(principal, width), QStringLiteral("30"));
  EXPECT_EQ(rowCount(principal, width.group, width.variable), 1);
  SetConfigValue(principal, width, QStringLiteral("42"));
  EXPECT_EQ(ReadSetting(principal, width), QStringLiteral("42"));
  EXPECT_EQ(ReadSetting(principal, width.withSuffix(QStringLiteral(" 2"))), QStringLiteral("30"));
  EXPECT_EQ(rowCount(principal, width.group, QStringLiteral("ANCHO 2")), 1);
}

TEST(ConfigStore, DeferredRowsAreWrittenTogetherAndNeverTwice) {
  testing_support::TempShop shop;
  const StoreConnection& profile = shop.store().profile();
  const QString group = QStringLiteral("PERSONALIZACIÓN GENERAL");
  DeferNewConfigRows(profile);
  EXPECT_EQ(GetConfigValue(profile, group, QStringLiteral("NUEVA")), QString());
  EXPECT_EQ(GetConfigValue(profile, group, QStringLiteral("PREGUNTAR ALMACÉN")),
            QStringLiteral("False"));
  EXPECT_EQ(GetConfigValue(profile, group, QStringLiteral("nueva")), QString()); // kept once
  EXPECT_EQ(rowCount(profile, group, QStringLiteral("NUEVA")), 0);

  // Another terminal adds one of them meanwhile: its row counts and is not doubled.
  QSqlQuery other(profile.database());
  ASSERT_TRUE(other.exec(QStringLiteral(
      "INSERT INTO Config (Grupo, Variable, Valor) VALUES ('PERSONALIZACIÓN GENERAL', 'NUEVA', "
      "'de otro')")));
  // The next settings write takes the kept rows with it.
  SetConfigValue(profile, group, QStringLiteral("OTRA"), QStringLiteral("5"));
  EXPECT_EQ(rowCount(profile, group, QStringLiteral("NUEVA")), 1);
  EXPECT_EQ(GetConfigValue(profile, group, QStringLiteral("NUEVA")), QStringLiteral("de otro"));
  EXPECT_EQ(rowCount(profile, group, QStringLiteral("PREGUNTAR ALMACÉN")), 1);
  EXPECT_EQ(rowCount(profile, group, QStringLiteral("nueva")), 0);
  EXPECT_EQ(GetConfigValue(profile, group, QStringLiteral("OTRA")), QStringLiteral("5"));

  // What is kept after that is written when the store closes.
  EXPECT_EQ(GetConfigValue(profile, group, QStringLiteral("TERCERA")), QString());
  EXPECT_EQ(rowCount(profile, group, QStringLiteral("TERCERA")), 0);
  other = QSqlQuery();
  shop.store().close();
  QSqlDatabase reopened = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "reopened");
  reopened.setDatabaseName(shop.path(QStringLiteral("work/profile.sqlite")));
  ASSERT_TRUE(reopened.open());
  {
    QSqlQuery query(reopened);
    ASSERT_TRUE(query.exec(
        QStringLiteral("SELECT COUNT(*), MAX(Valor) FROM Config WHERE Variable IN ('TERCERA', "
                       "'PREGUNTAR ALMACÉN') GROUP BY Variable ORDER BY Variable")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 1); // PREGUNTAR ALMACÉN
    EXPECT_EQ(query.value(1).toString(), QStringLiteral("False"));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 1); // TERCERA
    EXPECT_EQ(query.value(1).toString(), QString());
  }
  reopened.close();
  reopened = QSqlDatabase();
  QSqlDatabase::removeDatabase("reopened");
}
