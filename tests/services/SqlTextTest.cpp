#include "services/store/SqlLiterals.h"
#include "services/store/StoreDialect.h"

#include <QDate>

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
