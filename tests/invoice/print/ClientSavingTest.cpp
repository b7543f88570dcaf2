/*
 * Exercises SaveClient against a throwaway shop's data store, then reads the Clientes table back
 * with plain SQL to see what was written. Each test builds its own TempShop, calls SaveClient with
 * a client's lines and a flag telling whether the document is Portuguese, and checks the rows
 * filed under the first line as key. Together they cover a known client replaced under its code, a
 * new one numbered, a key given in another case, keys never stored on Portuguese documents, a
 * refused write, columns the save leaves alone, and waiting out another connection's write lock.
 */
#include "invoice/print/ClientSaving.h"

#include "support/TempShop.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

#include <chrono>
#include <latch>
#include <thread>

using namespace invoice;
using testing_support::TempShop;

namespace {

// Code and lines of every client row whose first line is `key`.
QStringList Rows(TempShop& shop, const QString& key) {
  // Joins Cliente, Libre2, Libre4 and Libre5 with '|' so a whole row compares as one string: code
  // 7 with Libre2 "Gil" and empty Libre4 and Libre5 gives "7|Gil||". A failed exec yields an empty
  // list, which the tests read as no row.
  QSqlQuery query(shop.store().data().database());
  query.prepare(QStringLiteral("SELECT Cliente, Libre2, Libre4, Libre5 FROM Clientes WHERE "
                               "Libre1=? ORDER BY Cliente"));
  query.addBindValue(key);
  query.exec();
  QStringList rows;
  while (query.next()) {
    rows.append(QStringList{query.value(0).toString(), query.value(1).toString(),
                            query.value(2).toString(), query.value(3).toString()}
                    .join(QLatin1Char('|')));
  }
  return rows;
}

// MAX over an empty table yields NULL, and toInt turns that into 0, as it does a missing result
// row, so a first client would be expected under code 1.
int HighestCode(TempShop& shop) {
  QSqlQuery query(QStringLiteral("SELECT MAX(Cliente) FROM Clientes"),
                  shop.store().data().database());
  return query.next() ? query.value(0).toInt() : 0;
}

} // namespace

TEST(ClientSaving, ReplacesAKnownClientUnderItsCodeAndGivesANewOneTheNextCode) {
  TempShop shop;
  // The demo shop knows 600123456 as client 1.
  ASSERT_EQ(Rows(shop, QStringLiteral("600123456")).size(), 1);
  // Read before any save so the new key's row can be expected under highest + 1.
  const int highest = HighestCode(shop);
  ASSERT_TRUE(SaveClient(shop.store().data(),
                         {QStringLiteral("600123456"), QStringLiteral("Lucía F."),
                          QStringLiteral("Calle Mayor 12"), QStringLiteral("Madrid (España)")},
                         false));
  // With the flag false the fourth line stays whole in Libre4, brackets included, Libre5 stays
  // empty, and the row keeps code 1.
  EXPECT_EQ(Rows(shop, QStringLiteral("600123456")),
            QStringList{QStringLiteral("1|Lucía F.|Madrid (España)|")});

  ASSERT_TRUE(SaveClient(shop.store().data(),
                         {QStringLiteral("PT999"), QStringLiteral("José"), QString(),
                          QStringLiteral("Porto (Portugal)")},
                         true));
  // With the flag true "Porto (Portugal)" is split into Libre4 "Porto" and Libre5 "Portugal", and
  // the unknown key takes the next code.
  EXPECT_EQ(Rows(shop, QStringLiteral("PT999")),
            QStringList{QStringLiteral("%1|José|Porto|Portugal").arg(highest + 1)});
}

TEST(ClientSaving, AKeyInAnotherCaseReplacesTheKnownClient) {
  TempShop shop;
  ASSERT_TRUE(
      SaveClient(shop.store().data(), {QStringLiteral("b12345674"), QStringLiteral("Gil")}, false));
  const QStringList before = Rows(shop, QStringLiteral("b12345674"));
  ASSERT_EQ(before.size(), 1);
  // Keeps the text before the first '|', which is the code the first save gave.
  const QString code = before[0].section(QLatin1Char('|'), 0, 0);

  ASSERT_TRUE(SaveClient(shop.store().data(),
                         {QStringLiteral("B12345674"), QStringLiteral("Gil Hermanos")}, false));
  // The lowercase key finds nothing afterwards, and the uppercase one finds a single row under the
  // same code, so the row was rewritten rather than a second one added.
  EXPECT_TRUE(Rows(shop, QStringLiteral("b12345674")).isEmpty());
  EXPECT_EQ(Rows(shop, QStringLiteral("B12345674")),
            QStringList{code + QStringLiteral("|Gil Hermanos||")});
}

TEST(ClientSaving, FinalConsumerIsStoredOnlyOutsideCertifiedPortugueseDocuments) {
  // A fresh shop for each flag keeps rows from one pass out of the other. On a Portuguese document
  // neither key is stored; otherwise each gets exactly one row.
  for (const bool portugueseDocument : {true, false}) {
    TempShop shop;
    for (const char* consumer : {"Consumidor Final", "999999990"}) {
      ASSERT_TRUE(SaveClient(shop.store().data(), {QLatin1String(consumer)}, portugueseDocument));
      EXPECT_EQ(Rows(shop, QString::fromUtf8(consumer)).size(), portugueseDocument ? 0 : 1)
          << consumer;
    }
  }
}

TEST(ClientSaving, AFailedWriteKeepsTheClientsEarlierRow) {
  TempShop shop;
  QSqlQuery trigger(shop.store().data().database());
  for (const char* write : {"INSERT", "UPDATE"}) {
    // %1 fills both the trigger name and the statement it guards, giving refuseINSERT and
    // refuseUPDATE. RAISE(ABORT) then makes every insert or update on Clientes fail.
    ASSERT_TRUE(trigger.exec(QStringLiteral("CREATE TRIGGER refuse%1 BEFORE %1 ON Clientes BEGIN "
                                            "SELECT RAISE(ABORT, 'disk full'); END")
                                 .arg(QLatin1String(write))));
  }
  const auto saved =
      SaveClient(shop.store().data(), {QStringLiteral("600123456"), QStringLiteral("Otra")}, false);
  EXPECT_FALSE(saved);
  // The demo client's row is exactly as seeded, so the failed attempt left no partial change.
  EXPECT_EQ(Rows(shop, QStringLiteral("600123456")),
            QStringList{QStringLiteral("1|Lucía Fernández Ruiz|28013 Madrid|")});
}

TEST(ClientSaving, AKnownClientKeepsItsRowAndTheDetailsTheInvoiceDoesNotShow) {
  TempShop shop;
  QSqlQuery details(shop.store().data().database());
  // Fills columns the save is not given, Libre5 among them, so the check below can show they
  // survive.
  ASSERT_TRUE(details.exec(QStringLiteral(
      "UPDATE Clientes SET email='lucia@example.es', Observaciones='paga a 30 días', "
      "\"Teléfono\"='911222333', Libre5='extra' WHERE Libre1='600123456'")));
  ASSERT_TRUE(SaveClient(shop.store().data(),
                         {QStringLiteral("600123456"), QStringLiteral("Lucía F."),
                          QStringLiteral("Calle Mayor 12"), QStringLiteral("Madrid")},
                         false));
  QSqlQuery row(shop.store().data().database());
  ASSERT_TRUE(row.exec(QStringLiteral("SELECT Cliente, Libre2, Libre3, Libre4, Libre5, email, "
                                      "Observaciones, \"Teléfono\" FROM Clientes WHERE "
                                      "Libre1='600123456'")));
  ASSERT_TRUE(row.next());
  QStringList values;
  for (int column = 0; column < 8; ++column) {
    values << row.value(column).toString();
  }
  // Code 1 stays, and Libre2 to Libre4 take the new lines, while Libre5 and the other three
  // columns keep what was set above.
  EXPECT_EQ(values, (QStringList{"1", "Lucía F.", "Calle Mayor 12", "Madrid", "extra",
                                 "lucia@example.es", "paga a 30 días", "911222333"}));
  // A single row under the key shows that the save updated in place.
  EXPECT_FALSE(row.next());
}

TEST(ClientSaving, WaitsForAnotherProgramsWriteInsteadOfGivingUp) {
  TempShop shop;
  services::StoreConnection data = shop.store().data();
  const QString file = data.database().databaseName();
  // Released by the other thread once it holds the write lock, so SaveClient is called only while
  // the store is locked.
  std::latch locked(1);
  // Another terminal holds the write lock of the data store for a moment.
  std::thread other([&file, &locked] {
    {
      // This connection has its own name and is created, used and closed on this thread only,
      // apart from the main thread's connection.
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other-terminal");
      db.setDatabaseName(file);
      db.open();
      QSqlQuery query(db);
      // BEGIN IMMEDIATE takes the write lock at once. The update and the 600 ms sleep keep it held
      // with a pending write until COMMIT.
      query.exec(QStringLiteral("BEGIN IMMEDIATE"));
      query.exec(QStringLiteral("UPDATE Clientes SET Observaciones='x' WHERE Cliente=1"));
      locked.count_down();
      std::this_thread::sleep_for(std::chrono::milliseconds(600));
      query.exec(QStringLiteral("COMMIT"));
      // The query and database handles are dropped inside the inner block, so no handle is alive
      // when removeDatabase runs.
      query = QSqlQuery();
      db.close();
    }
    QSqlDatabase::removeDatabase("other-terminal");
  });
  locked.wait();
  const auto saved =
      SaveClient(data, {QStringLiteral("600123456"), QStringLiteral("Lucía F.")}, false);
  // Joined before the checks so the other write has committed and its connection is gone.
  other.join();
  EXPECT_TRUE(saved) << saved.error().toStdString();
  // The new name overwrote Libre2 under code 1 once the lock was released.
  EXPECT_EQ(Rows(shop, QStringLiteral("600123456")), QStringList{QStringLiteral("1|Lucía F.||")});
}
