#include "services/store/SqlLiterals.h"
#include "services/store/StoreDialect.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace services;

TEST(StoreDialect, EngineDifferences) {
  const StoreDialect server(Engine::SqlServer);
  const StoreDialect embedded(Engine::Sqlite);
  EXPECT_EQ(server.alwaysFalseCondition(), QStringLiteral("1=0"));
  EXPECT_EQ(server.deleteStatement(QStringLiteral(" FROM Config")),
            QStringLiteral("DELETE  FROM Config"));
  EXPECT_EQ(SqlDate(QDate(2012, 12, 31), server, QStringLiteral("#"), true),
            QStringLiteral("'31/12/2012 00:00:00'"));
  EXPECT_EQ(SqlDate(QStringLiteral("2012-12-31"), embedded), QStringLiteral("'2012-12-31'"));
  EXPECT_EQ(SqlDate(QStringLiteral("31/12/2012 08:05:09"), embedded, QStringLiteral("#"), true),
            QStringLiteral("'2012-12-31 08:05:09'"));
  EXPECT_EQ(SqlDate(QStringLiteral("no es fecha"), server), QStringLiteral("null"));
  EXPECT_EQ(SqlDate(QStringLiteral("31/02/2012"), server, QStringLiteral("#"), false,
                    QStringLiteral("NULL")),
            QStringLiteral("NULL"));
  EXPECT_EQ(SqlTime(QStringLiteral("7:05:09"), QStringLiteral("'")), QStringLiteral("'07:05:09'"));
  EXPECT_EQ(SqlTime(QStringLiteral("25:00")), QStringLiteral("null"));
}

TEST(StoreDialect, TheEmbeddedStatementsRunOnTheEmbeddedEngine) {
  // The texts only matter if the engine takes them: run them on a store of its own.
  const QString name = QStringLiteral("dialect-check");
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(QStringLiteral(":memory:"));
    ASSERT_TRUE(db.open());
    QSqlQuery query(db);
    ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE Config (Grupo TEXT, Fecha TEXT)")));
    ASSERT_TRUE(query.exec(
        QStringLiteral("INSERT INTO Config VALUES ('A', '2012-12-31'), ('B', '2013-01-01')")));
    const StoreDialect embedded(Engine::Sqlite);
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT COUNT(*) FROM Config WHERE ") +
                           embedded.alwaysFalseCondition()));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 0);
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT Grupo FROM Config WHERE Fecha = ") +
                           SqlDate(QDate(2012, 12, 31), embedded)));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("A"));
    ASSERT_TRUE(
        query.exec(embedded.deleteStatement(QStringLiteral(" FROM Config WHERE Grupo = 'A'"))));
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT COUNT(*) FROM Config")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 1);
  }
  QSqlDatabase::removeDatabase(name);
}
