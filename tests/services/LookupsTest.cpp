#include "services/store/Lookups.h"
#include "support/FakeDialogs.h"
#include "support/TempShop.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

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
                          {{QStringLiteral("Codigo"), 125}}, name, total, empty, dialogs),
            0);
  EXPECT_EQ(name, QStringLiteral("Lucía Fernández Ruiz"));
  EXPECT_NEAR(total.toDouble(), 14.49, 1e-9);
  EXPECT_EQ(empty, QString()); // Null in a text variable is the empty text

  QVariant base3 = 0;
  EXPECT_EQ(LookupValue(principal, QStringLiteral("Facturas"), QStringLiteral("Base3"),
                        {{QStringLiteral("Codigo"), 125}}, base3, dialogs),
            0);
  EXPECT_EQ(base3.toInt(), 0);
  EXPECT_FALSE(base3.isNull()); // Null in any other variable is 0

  QVariant seller = QString();
  QVariant sellerName = QString();
  EXPECT_EQ(LookupValues2(principal, QStringLiteral("Usuarios"), QStringLiteral("Codigo"),
                          QStringLiteral("Nombre"),
                          {{QStringLiteral("Codigo"), QStringLiteral("2")}}, seller, sellerName,
                          dialogs),
            0);
  EXPECT_EQ(sellerName, QStringLiteral("Javier Ortiz"));
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST(Lookups, FailuresAreShownAndNumbered) {
  testing_support::TempShop shop;
  testing_support::FakeDialogs dialogs;
  QVariant value = QStringLiteral("unchanged");
  EXPECT_EQ(LookupValue(shop.store().principal(), QStringLiteral("Facturas"),
                        QStringLiteral("Total"), {{QStringLiteral("Codigo"), 999999}}, value,
                        dialogs),
            NoCurrentRecordError);
  EXPECT_EQ(value, QStringLiteral("unchanged"));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, MessageKind::Critical);
  EXPECT_TRUE(dialogs.shown[0].prompt.startsWith(QStringLiteral("ERROR: 3021/")));

  EXPECT_NE(LookupValue(shop.store().principal(), QStringLiteral("NoSuchTable"),
                        QStringLiteral("x"), {{QStringLiteral("x"), 1}}, value, dialogs),
            0);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  // The store's own reason, not a complaint about the parameters.
  EXPECT_TRUE(dialogs.shown[1].prompt.contains(QStringLiteral("NoSuchTable")))
      << dialogs.shown[1].prompt.toStdString();
  // A value that tries to change the statement is only ever a value.
  EXPECT_EQ(
      LookupValue(shop.store().principal(), QStringLiteral("Facturas"), QStringLiteral("Total"),
                  {{QStringLiteral("Cliente1"), QStringLiteral("x' OR '1'='1")}}, value, dialogs),
      NoCurrentRecordError);
}

TEST(Lookups, TextKeysMatchWithoutRegardToCase) {
  testing_support::TempShop shop;
  testing_support::FakeDialogs dialogs;
  const StoreConnection& principal = shop.store().principal();
  QSqlQuery insert(principal.database());
  ASSERT_TRUE(insert.exec(QStringLiteral(
      "INSERT INTO Pagos (Codigo, Nombre) VALUES ('ÑÁ', 'Ñandú'), ('N_', 'Guion bajo')")));

  const struct {
    QString code;
    QString name; // empty: no row
  } cases[] = {
      {QStringLiteral("tj"), QStringLiteral("Tarjeta")},
      {QStringLiteral("ñá"), QStringLiteral("Ñandú")}, // letters beyond ASCII fold too
      {QStringLiteral("n_"), QStringLiteral("Guion bajo")},
      {QStringLiteral("ÑÉ"), QString()}, // the same length is not the same letters
      {QStringLiteral("NA"), QString()}, // nor is a letter without its accent
      {QStringLiteral("n%"), QString()}, // the value's % is no wildcard
  };
  for (const auto& c : cases) {
    QVariant name = QString();
    const int error = LookupValue(principal, QStringLiteral("Pagos"), QStringLiteral("Nombre"),
                                  {{QStringLiteral("Codigo"), c.code}}, name, dialogs);
    EXPECT_EQ(error, c.name.isEmpty() ? NoCurrentRecordError : 0) << c.code.toStdString();
    EXPECT_EQ(name.toString(), c.name) << c.code.toStdString();
  }

  QVariant price = 0;
  EXPECT_EQ(LookupValue(principal, QStringLiteral("TarifasLin"), QStringLiteral("Precio"),
                        {{QStringLiteral("Artículo"), QStringLiteral("caf001")},
                         {QStringLiteral("Tarifa"), QStringLiteral("Terraza")}},
                        price, dialogs),
            0);
  EXPECT_NEAR(price.toDouble(), 1.5, 1e-9);
}
