#pragma once

#include "invoice/print/ClientSaving.h"

#include "services/store/StoreConnection.h"

#include <QString>

#include <expected>
#include <optional>

// Every statement that writes a sale's row once it is printed or handed to the ticket printer.
// Every value is bound; quotes are taken out of the client lines, as the point-of-sale program
// keeps them.
namespace invoice {

// How the fourth client box reaches the sale's row.
enum class FourthClientLine {
  AsTyped, // Cliente4 holds the box as it is
  Split,   // a certified Portuguese document: "Lisboa (PT)" fills Cliente4 and Cliente5
  Empty,   // an older Portuguese ticket carries no fourth line
};

struct SaleClientWrite {
  ClientLines lines;
  FourthClientLine fourth = FourthClientLine::AsTyped;
};

// Writes the client lines (when given) and the printed marks in one statement, so the sale is
// never left marked without its client nor the other way round. A Portuguese sale is marked
// printed on A4/A5 too.
[[nodiscard]] std::expected<void, QString>
WritePrintedSale(const services::StoreConnection& principal, qint64 saleKey,
                 const std::optional<SaleClientWrite>& client, bool portuguese);

// Writes only the sale's client lines.
[[nodiscard]] std::expected<void, QString>
WriteSaleClient(const services::StoreConnection& principal, qint64 saleKey,
                const SaleClientWrite& client);

} // namespace invoice
