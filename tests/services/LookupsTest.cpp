#include "services/store/Lookups.h"
#include "support/FakeDialogs.h"
#include "support/TempShop.h"

#include <gtest/gtest.h>

using namespace services;

TEST(Lookups, ResultsTakeTheTypeOfTheirVariable) {
  testing_support::TempShop shop;
  testing_support::FakeDialogs dialogs;
  const StoreConnection& principal = shop.store().principal();
  QVariant name = QString();
  QVariant total = 0;
  QVariant empty = QString();
  EXPECT_EQ(LookupValues3(principal, QStringLiteral("Facturas"), QStringLiteral("Cliente2"),
                          QStringLiteral("Total"), QStringLiteral("Base3"),
                          QStringLiteral("Codigo = ?"), name, total, empty, dialogs, {125}),
            0);
  EXPECT_EQ(name, QStringLiteral("Lucía Fernández Ruiz"));
  EXPECT_NEAR(total.toDouble(), 14.49, 1e-9);
  EXPECT_EQ(empty, QString()); // Null in a text variable is the empty text

  QVariant base3 = 0;
  EXPECT_EQ(LookupValue(principal, QStringLiteral("Facturas"), QStringLiteral("Base3"),
                        QStringLiteral("Codigo = ?"), base3, dialogs, {125}),
            0);
  EXPECT_EQ(base3.toInt(), 0);
  EXPECT_FALSE(base3.isNull()); // Null in any other variable is 0

  QVariant seller = QString();
  QVariant sellerName = QString();
  EXPECT_EQ(LookupValues2(principal, QStringLiteral("Usuarios"), QStringLiteral("Codigo"),
                          QStringLiteral("Nombre"), QStringLiteral("Codigo = ?"), seller,
                          sellerName, dialogs, {QStringLiteral("2")}),
            0);
  EXPECT_EQ(sellerName, QStringLiteral("Javier Ortiz"));
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST(Lookups, FailuresAreShownAndNumbered) {
  testing_support::TempShop shop;
  testing_support::FakeDialogs dialogs;
  QVariant value = QStringLiteral("unchanged");
  EXPECT_EQ(LookupValue(shop.store().principal(), QStringLiteral("Facturas"),
                        QStringLiteral("Total"), QStringLiteral("Codigo = ?"), value, dialogs,
                        {999999}),
            NoCurrentRecordError);
  EXPECT_EQ(value, QStringLiteral("unchanged"));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, MessageKind::Critical);
  EXPECT_TRUE(dialogs.shown[0].prompt.startsWith(QStringLiteral("ERROR: 3021/")));

  EXPECT_NE(LookupValue(shop.store().principal(), QStringLiteral("NoSuchTable"),
                        QStringLiteral("x"), QStringLiteral("1 = 1"), value, dialogs),
            0);
  EXPECT_EQ(dialogs.shown.size(), 2u);
  // A value that tries to change the statement is only ever a value.
  EXPECT_EQ(LookupValue(shop.store().principal(), QStringLiteral("Facturas"),
                        QStringLiteral("Total"), QStringLiteral("Cliente1 = ?"), value, dialogs,
                        {QStringLiteral("x' OR '1'='1")}),
            NoCurrentRecordError);
}
