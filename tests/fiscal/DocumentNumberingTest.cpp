/*
 * Checks NextInvoiceNumber against stores seeded with numbered documents and, where a case asks
 * for it, a FACTURAS2 counter row in Config. The cases show the rules: without strict Portuguese
 * numbering a series with documents gets the first number from the counter up that no document of
 * any series holds, counting from 1 when the counter is missing, unreadable or below 1; with it,
 * the counter is ignored and the series' highest number plus one is given. Further tests cover
 * empty numbers, an unreadable store, the counter row created on first read, and NextClientCode.
 */
#include "fiscal/DocumentNumbering.h"

#include "support/InvoiceFixture.h"

#include <gtest/gtest.h>

namespace {

using fiscal::NextInvoiceNumber;
using fiscal::NumberingSwitches;

// Documents already numbered: "series:number" texts, one sale each.
QString Documents(const QStringList& documents) {
  QString sql;
  // Keys run from 1001 upward, clear of key 1 inserted by hand below.
  int key = 1000;
  for (const QString& document : documents) {
    const QStringList parts = document.split(QLatin1Char(':'));
    // The number goes in unquoted, so "A:4" stores series 'A' with number 4.
    sql += QStringLiteral("INSERT INTO Facturas (Codigo, Serie, CodigoDeFactura) "
                          "VALUES (%1, '%2', %3);\n")
               .arg(++key)
               .arg(parts.at(0), parts.at(1));
  }
  return sql;
}

QString Counter(const QString& value) {
  return QStringLiteral("INSERT INTO Config (Grupo, Variable, Valor) VALUES "
                        "('CONTADORES', 'FACTURAS2', '%1');\n")
      .arg(value);
}

struct NumberingCase {
  const char* name;
  QStringList documents;
  QString counter; // empty: no counter row
  NumberingSwitches switches;
  bool zSelected;
  QString series;
  qint64 expected;
};

const NumberingSwitches Plain{};
// Fields follow the struct's order; Strict and StrictNotPortuguese differ only in the first, and
// ZSwitch sets all four.
const NumberingSwitches Strict{true, true, false, false};
const NumberingSwitches StrictNotPortuguese{false, true, false, false};
const NumberingSwitches ZSwitch{true, true, true, true};

class NextInvoiceNumberTest : public testing::TestWithParam<NumberingCase> {};

TEST_P(NextInvoiceNumberTest, GivesTheNumberOfTheNextDocument) {
  const NumberingCase& c = GetParam();
  testing_support::InvoiceFixture fixture;
  // A default-constructed counter (isNull) means no Config row at all.
  fixture.apply(Documents(c.documents) + (c.counter.isNull() ? QString() : Counter(c.counter)));
  const auto number =
      NextInvoiceNumber(fixture.store().principal(), c.switches, c.zSelected, c.series);
  ASSERT_TRUE(number.has_value()) << number.error().toStdString();
  EXPECT_EQ(*number, c.expected);
}

// Worked cases: GapFilled starts at counter 1, finds 1 and 2 taken and gives 3;
// SearchSkipsOtherSeries starts at 2, finds 2 and 3 taken in A and 4 in B, and gives 5;
// ZSeriesStandsIn gives 8, one past Z's 7, only when the Z series is both allowed and asked for.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextInvoiceNumberTest,
    testing::Values(
        // The first of a series is 1 whatever the counter says and whatever other series hold.
        NumberingCase{"FirstOfSeries", {"B:1", "B:2"}, "100", Plain, false, "A", 1},
        NumberingCase{"NoCounterRow", {"A:1", "A:2"}, QString(), Plain, false, "A", 3},
        NumberingCase{"CounterBehindGoesOnAfterTheTakenNumbers",
                      {"A:1", "A:2", "A:3", "A:4", "A:5"},
                      "1",
                      Plain,
                      false,
                      "A",
                      6},
        NumberingCase{"GapFilled", {"A:1", "A:2", "A:4"}, "1", Plain, false, "A", 3},
        // The search for a free number counts every series' documents.
        NumberingCase{
            "SearchSkipsOtherSeries", {"A:1", "A:2", "A:3", "B:4"}, "2", Plain, false, "A", 5},
        NumberingCase{"CounterAboveMaximum", {"A:1", "A:10"}, "100", Plain, false, "A", 100},
        NumberingCase{"StrictPortugueseIgnoresCounter", {"A:41"}, "100", Strict, false, "A", 42},
        NumberingCase{"StrictWithoutPortugueseUsesCounter",
                      {"A:41"},
                      "100",
                      StrictNotPortuguese,
                      false,
                      "A",
                      100},
        NumberingCase{"ZSeriesStandsIn", {"A:3", "Z:7"}, "1", ZSwitch, true, "A", 8},
        NumberingCase{"ZSeriesNotAsked", {"A:3", "Z:7"}, "1", ZSwitch, false, "A", 4},
        NumberingCase{"ZSeriesNotAllowed", {"A:3", "Z:7"}, "1", Strict, true, "A", 4},
        NumberingCase{"SeriesWithoutRegardToCase", {"a:4"}, "1", Strict, false, "A", 5},
        // An unreadable counter counts as 1, and so does one below 1.
        NumberingCase{"CounterNotANumber", {"A:1", "A:3"}, "abc", Plain, false, "A", 2},
        NumberingCase{"CounterBelowOne", {"A:1", "A:3"}, "-5", Plain, false, "A", 2}),
    [](const testing::TestParamInfo<NumberingCase>& info) { return std::string(info.param.name); });

// The row with an empty number does not count as a document, so A's highest is 2 and strict
// numbering gives 3.
TEST(NextInvoiceNumber, AnEmptyNumberLeftInAnOlderStoreIsNoDocument) {
  testing_support::InvoiceFixture fixture;
  fixture.apply(Documents({"A:1", "A:2"}) +
                QStringLiteral("INSERT INTO Facturas (Codigo, Serie, CodigoDeFactura) "
                               "VALUES (1, 'A', '');\n"));
  const auto number =
      NextInvoiceNumber(fixture.store().principal(), Strict, false, QStringLiteral("A"));
  ASSERT_TRUE(number.has_value());
  EXPECT_EQ(*number, 3);
}

TEST(NextInvoiceNumber, AStoreThatCannotBeAskedGivesNoNumber) {
  testing_support::InvoiceFixture fixture;
  // With Facturas dropped the query fails and an error comes back instead of a number.
  fixture.apply(QStringLiteral("DROP TABLE Facturas;\n"));
  EXPECT_FALSE(NextInvoiceNumber(fixture.store().principal(), Plain, false, QStringLiteral("A"))
                   .has_value());
}

TEST(NextInvoiceNumber, ReadingTheCounterCreatesItsRowForTheShopsSettingsScreen) {
  testing_support::InvoiceFixture fixture;
  // This first call, on an empty store, creates the counter row; the UPDATE below only has a row
  // to change because of it, and with just A:1 taken the counter's 50 is given.
  ASSERT_TRUE(NextInvoiceNumber(fixture.store().principal(), Plain, false, QStringLiteral("A"))
                  .has_value());
  fixture.apply(QStringLiteral("UPDATE Config SET Valor = '50' WHERE Grupo = 'CONTADORES' AND "
                               "Variable = 'FACTURAS2';\n") +
                Documents({"A:1"}));
  EXPECT_EQ(NextInvoiceNumber(fixture.store().principal(), Plain, false, QStringLiteral("A")), 50);
}

TEST(NextClientCode, FollowsTheHighestClientCode) {
  testing_support::InvoiceFixture fixture;
  // An empty client table gives 1; after clients 7 and 3 the next is 8, the highest plus one.
  const auto first = fiscal::NextClientCode(fixture.store().data());
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(*first, 1);
  fixture.apply(QStringLiteral("-- store: data\n"
                               "INSERT INTO Clientes (Cliente, Libre1) VALUES (7, 'x');\n"
                               "INSERT INTO Clientes (Cliente, Libre1) VALUES (3, 'y');\n"));
  EXPECT_EQ(fiscal::NextClientCode(fixture.store().data()), 8);
}

} // namespace
