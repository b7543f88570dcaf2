/*
 * Checks ClientRecall::onBoxLeft against a store seeded with six sales and four rows of an old
 * client list. The fixture constructor applies the seed before each test. The leave helper builds
 * RunSettings from the language and TicketBAI flags and calls onBoxLeft with a fixed last fourth
 * answer. The expected result is either three client lines or nullopt. After the recall calls,
 * rows counts each table to show that typed text never changed the store.
 */
#include "invoice/load/ClientRecall.h"

#include "support/InvoiceFixture.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <optional>

using namespace invoice;
using testing_support::InvoiceFixture;

namespace {

// Ana Gomes bought three times: sale 3 is the newest (sale 2 is the same day, earlier). The rows
// with empty client lines would answer a search for an empty text.
const char* const Clients = R"(
INSERT INTO Facturas (Codigo, Fecha, hora, Cliente1, Cliente2, Cliente3, Cliente4, Cliente5) VALUES
  (1, '2020-01-01', '09:00:00', 'Ana Gomes', 'Calle Sol 1', 'Madrid', '600111222', NULL),
  (2, '2021-05-05', '08:00:00', 'Ana Gomes', 'Calle Vieja 9', 'Cádiz', '600111222', NULL),
  (3, '2021-05-05', '09:00:00', 'Ana Gomes', 'Calle Luna 2', 'Sevilla', '600111222', 'ES'),
  (4, '2019-03-03', '10:00:00', 'José López', NULL, 'Rua 5', 'Braga', 'PT'),
  (5, '2019-03-03', '10:00:00', 'Rui Costa', 'Rua 1', 'Porto', 'Porto', NULL),
  (6, '2018-01-01', '10:00:00', '', 'Nadie', 'Ninguna', '', NULL);
INSERT INTO ClientesOld (Cliente1, Cliente2, Cliente3, Cliente4) VALUES
  ('Ana Gomes', 'Old Street', 'Old Town', '600111222'),
  ('Pedro Ruiz', 'Av. Paz 3', 'Toledo', '600999888'),
  ('Luisa Mar', 'Plaza 1', 'Cuenca', 'LM-KEY'),
  ('', 'Hueco', 'Vacío', '');
)";

// In a Spanish recall by name this value comes back as the third line ("Calle Luna 2", "Sevilla",
// "Vigo"), in place of the sale's own fourth line.
const QString LastFourthAnswer = QStringLiteral("Vigo");

class ClientRecallTest : public ::testing::Test {
 protected:
  ClientRecallTest() { fixture.apply(QString::fromUtf8(Clients)); }

  // box is the index of the client box the cursor left; only box 0 recalls, and only when
  // ticketBai is false (see OnlyTheFirstBoxOutsideTicketBaiClientsRecalls).
  std::optional<RecalledClientLines> leave(int box, const QString& typed, bool portuguese,
                                           bool ticketBai = false) {
    services::RunSettings run;
    run.portugueseMode = portuguese;
    run.ticketBaiClient = ticketBai;
    return ClientRecall(fixture.store().principal(), run).onBoxLeft(box, typed, LastFourthAnswer);
  }

  // A failed query or a missing row gives -1, so a dropped or emptied table fails the count check
  // instead of passing by accident.
  int rows(const char* table) {
    QSqlQuery query(fixture.store().principal().database());
    return query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table)) &&
                   query.next()
               ? query.value(0).toInt()
               : -1;
  }

  InvoiceFixture fixture;
};

TEST_F(ClientRecallTest, FindsTheClientInTheNewestSaleThenInTheOldClientList) {
  using Lines = RecalledClientLines;
  struct Case {
    const char* name;
    const char* typed;
    bool portuguese;
    std::optional<Lines> expected;
  };
  // Traces: "600111222" is the fourth line of sales 1 to 3. Sales 2 and 3 share a date, and sale 3
  // wins on its later hour. In Portuguese mode a NULL second line gives "", and Cliente5 'PT'
  // becomes "Braga (PT)"; a NULL Cliente5 adds no parentheses. The old list is searched only when
  // no sale matches, which is why the name also in ClientesOld returns the sale's address. A name
  // found in the old list returns that row's fourth line even in Spanish mode.
  const Case cases[] = {
      {"key on a sale's fourth line, newest sale", "600111222", false,
       Lines{"Ana Gomes", "Calle Luna 2", "Sevilla"}},
      {"name, Spanish: the form's last fourth answer", "ana gomes", false,
       Lines{"Calle Luna 2", "Sevilla", "Vigo"}},
      {"name, Portuguese: fourth line and country", "Ana Gomes", true,
       Lines{"Calle Luna 2", "Sevilla", "600111222 (ES)"}},
      {"name, Portuguese, nulls and case", "JOSÉ LÓPEZ", true, Lines{"", "Rua 5", "Braga (PT)"}},
      {"name, Portuguese, no country", "Rui Costa", true, Lines{"Rua 1", "Porto", "Porto"}},
      {"old list by its fourth line", "600999888", false,
       Lines{"Pedro Ruiz", "Av. Paz 3", "Toledo"}},
      {"old list by name", "luisa mar", false, Lines{"Plaza 1", "Cuenca", "LM-KEY"}},
      {"nobody", "Nadie Nunca", false, std::nullopt},
      {"empty box runs no search", "", false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(leave(0, QString::fromUtf8(c.typed), c.portuguese), c.expected);
  }
}

// Before the client form has answered there is no answer to keep: a Spanish recall by name takes
// the sale's own fourth line instead of emptying the town.
TEST_F(ClientRecallTest, ASpanishRecallByNameBeforeTheFormAnsweredKeepsTheSalesFourthLine) {
  // Default settings, so the run is taken as Spanish, with an empty last fourth answer instead of
  // "Vigo".
  services::RunSettings run;
  const ClientRecall recall(fixture.store().principal(), run);
  EXPECT_EQ(recall.onBoxLeft(0, QStringLiteral("ana gomes"), QString()),
            (RecalledClientLines{"Calle Luna 2", "Sevilla", "600111222"}));
}

TEST_F(ClientRecallTest, OnlyTheFirstBoxOutsideTicketBaiClientsRecalls) {
  EXPECT_EQ(leave(1, QStringLiteral("600111222"), false), std::nullopt);
  EXPECT_EQ(leave(3, QStringLiteral("600111222"), false), std::nullopt);
  // With TicketBAI clients on, even box 0 recalls nothing.
  EXPECT_EQ(leave(0, QStringLiteral("600111222"), false, true), std::nullopt);
}

TEST_F(ClientRecallTest, TypedTextIsOnlyEverLookedFor) {
  // Texts that would act as LIKE wildcards or would break a quoted statement. "Ana%" and
  // "600111_22" would match the seeded client if they were read as patterns, so nullopt shows they
  // are matched as literal text.
  for (const char* typed : {"%", "_", "Ana%", "600111_22", "' OR '1'='1", "\\",
                            "x'; DELETE FROM Facturas; --", "Ana Gomes' --"}) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(leave(0, QString::fromUtf8(typed), true), std::nullopt);
  }
  // The counts equal the six seeded sales and the four old-list rows, so none of the typed texts
  // ran as a statement.
  EXPECT_EQ(rows("Facturas"), 6);
  EXPECT_EQ(rows("ClientesOld"), 4);
}

} // namespace
