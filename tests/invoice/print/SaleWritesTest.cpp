/*
 * Checks WritePrintedSale and WriteSaleClient against the sale row with code 7 in a fixture
 * database. ReadRow fetches five columns of that row as text and maps NULL to the word "NULL", so
 * an untouched column can be told apart from an empty string. Each case builds a fresh fixture so
 * no write carries over to the next. The expectations show the apostrophe removed from the first
 * client line and the fourth line copied, split into the place and the parenthesised code, or
 * emptied. They also show the printed mark always set to "S" and the A4/A5 mark set only when the
 * Portuguese flag is on.
 */
#include "invoice/print/SaleWrites.h"

#include "support/InvoiceFixture.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace invoice;
using testing_support::InvoiceFixture;

namespace {

// Defaulted equality lets a whole row be compared in one EXPECT_EQ.
struct SaleRow {
  QString client1, client4, client5, printed, printedA4A5;
  bool operator==(const SaleRow&) const = default;
};

// The EXPECT checks report a failed query or a missing row without stopping, so the returned row
// may then hold empty values.
SaleRow ReadRow(const services::StoreConnection& principal) {
  QSqlQuery query(principal.database());
  EXPECT_TRUE(query.exec(QStringLiteral(
      "SELECT Cliente1, Cliente4, Cliente5, Impresa, ImpresaA4A5 FROM Facturas WHERE Codigo=7")));
  EXPECT_TRUE(query.next());
  // Read before `toString`, because a NULL value would otherwise turn into an empty string.
  const auto text = [&query](int column) {
    return query.value(column).isNull() ? QStringLiteral("NULL") : query.value(column).toString();
  };
  return {text(0), text(1), text(2), text(3), text(4)};
}

// The apostrophe in the first line and the bracketed part of the fourth are what the cases'
// expected values hinge on.
const ClientLines Lines = {QStringLiteral("O'Brien"), QStringLiteral("Rua 1"),
                           QStringLiteral("Porto"), QStringLiteral("Lisboa (PT)")};

} // namespace

// The "marks only" case passes no client, so Cliente1 and Cliente4 keep the inserted values while
// Impresa is still set.
TEST(SaleWrites, TheFourthLineAndTheMarksReachTheRowAsAsked) {
  const struct {
    const char* what;
    std::optional<SaleClientWrite> client;
    bool portuguese;
    SaleRow expected;
  } cases[] = {
      {"as typed, Spanish",
       SaleClientWrite{Lines, FourthClientLine::AsTyped},
       false,
       {"OBrien", "Lisboa (PT)", "NULL", "S", "NULL"}},
      {"split, Portuguese",
       SaleClientWrite{Lines, FourthClientLine::Split},
       true,
       {"OBrien", "Lisboa", "PT", "S", "S"}},
      {"empty fourth",
       SaleClientWrite{Lines, FourthClientLine::Empty},
       true,
       {"OBrien", "", "NULL", "S", "S"}},
      {"marks only", std::nullopt, false, {"Antes", "Antes 4", "NULL", "S", "NULL"}},
  };
  for (const auto& c : cases) {
    InvoiceFixture fixture;
    fixture.apply(QStringLiteral(
        "INSERT INTO Facturas (Codigo, Cliente1, Cliente4) VALUES (7, 'Antes', 'Antes 4');"));
    const services::StoreConnection& principal = fixture.store().principal();
    // The result carries either a value or an error, as the failure case in the next test shows.
    ASSERT_TRUE(WritePrintedSale(principal, 7, c.client, c.portuguese).has_value()) << c.what;
    EXPECT_EQ(ReadRow(principal), c.expected) << c.what;
  }
}

// WriteSaleClient writes only the client columns, so both marks stay NULL on a row inserted
// without them.
TEST(SaleWrites, TheClientAloneLeavesTheMarksAndAFailureIsReported) {
  InvoiceFixture fixture;
  fixture.apply(QStringLiteral("INSERT INTO Facturas (Codigo) VALUES (7);"));
  const services::StoreConnection& principal = fixture.store().principal();
  ASSERT_TRUE(WriteSaleClient(principal, 7, {Lines, FourthClientLine::Split}).has_value());
  EXPECT_EQ(ReadRow(principal), (SaleRow{"OBrien", "Lisboa", "PT", "NULL", "NULL"}));

  QSqlQuery drop(principal.database());
  // Dropping the table makes the next write fail, and the error text is expected to name the
  // table.
  ASSERT_TRUE(drop.exec(QStringLiteral("DROP TABLE Facturas")));
  const auto failed = WriteSaleClient(principal, 7, {Lines, FourthClientLine::AsTyped});
  ASSERT_FALSE(failed.has_value());
  EXPECT_TRUE(failed.error().contains(QStringLiteral("Facturas"))) << failed.error().toStdString();
}
