#include "services/store/TransactionGuard.h"
#include "support/TempShop.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace services;

namespace {

int testRowCount(const StoreConnection& connection) {
  QSqlQuery query(QStringLiteral("SELECT COUNT(*) FROM Config WHERE Grupo = 'PRUEBA'"),
                  connection.database());
  return query.next() ? query.value(0).toInt() : -1;
}

bool insertRow(const StoreConnection& connection, const QString& variable) {
  QSqlQuery insert(connection.database());
  insert.prepare(
      QStringLiteral("INSERT INTO Config (Grupo, Variable, Valor) VALUES ('PRUEBA', ?, '')"));
  insert.addBindValue(variable);
  return insert.exec();
}

} // namespace

TEST(TransactionGuard, WritesStayOnlyWhenCommitted) {
  testing_support::TempShop shop;
  const StoreConnection& principal = shop.store().principal();
  {
    TransactionGuard transaction(principal);
    ASSERT_TRUE(transaction.isActive());
    ASSERT_TRUE(insertRow(principal, QStringLiteral("UNO")));
    ASSERT_TRUE(insertRow(principal, QStringLiteral("DOS")));
    // Leaves the scope without commit, as an early return after a failed statement would.
  }
  EXPECT_EQ(testRowCount(principal), 0);
  {
    TransactionGuard transaction(principal);
    ASSERT_TRUE(insertRow(principal, QStringLiteral("UNO")));
    ASSERT_TRUE(insertRow(principal, QStringLiteral("DOS")));
    EXPECT_TRUE(transaction.commit().has_value());
    EXPECT_FALSE(transaction.isActive());
  }
  EXPECT_EQ(testRowCount(principal), 2);
}

TEST(TransactionGuard, AClosedStoreNeverBegins) {
  const StoreConnection nowhere(QStringLiteral("no such connection"), StoreDialect());
  TransactionGuard transaction(nowhere);
  EXPECT_FALSE(transaction.isActive());
  EXPECT_FALSE(transaction.beginError().isEmpty());
  EXPECT_FALSE(transaction.commit().has_value());
}
