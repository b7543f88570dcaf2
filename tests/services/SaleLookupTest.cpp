#include "services/store/SaleLookup.h"
#include "support/TempShop.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace services;

TEST(SaleLookup, TellsAMissingSaleFromAStoreThatCannotSay) {
  testing_support::TempShop shop;
  const StoreConnection& principal = shop.store().principal();
  EXPECT_TRUE(SaleExists(principal, 125).value_or(false));
  const auto missing = SaleExists(principal, 999999);
  ASSERT_TRUE(missing.has_value());
  EXPECT_FALSE(*missing);

  // A closed store is a store error, not a missing sale.
  const StoreConnection nowhere(QStringLiteral("no such connection"), StoreDialect());
  EXPECT_FALSE(SaleExists(nowhere, 125).has_value());

  // A store whose Facturas table cannot be read although it is there: a store error.
  QSqlQuery write(principal.database());
  ASSERT_TRUE(write.exec(QStringLiteral("ALTER TABLE Facturas RENAME TO FacturasBak")));
  ASSERT_TRUE(write.exec(QStringLiteral("CREATE VIEW Facturas AS SELECT * FROM Nada")) ||
              write.exec(QStringLiteral("CREATE VIEW Facturas AS SELECT 1 AS Otra")));
  const auto broken = SaleExists(principal, 125);
  ASSERT_FALSE(broken.has_value());
  EXPECT_TRUE(broken.error().contains(QStringLiteral("Facturas"))) << broken.error().toStdString();

  // No Facturas at all: there is no such sale.
  ASSERT_TRUE(write.exec(QStringLiteral("DROP VIEW Facturas")));
  const auto noTable = SaleExists(principal, 125);
  ASSERT_TRUE(noTable.has_value()) << noTable.error().toStdString();
  EXPECT_FALSE(*noTable);
}
