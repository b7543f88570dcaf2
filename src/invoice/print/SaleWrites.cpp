/*
 * Writes a printed or re-addressed sale back to its Facturas row as a single UPDATE with bound
 * values. AddClient appends each client assignment together with its value, so placeholders and
 * values stay in the same order. UpdateSale joins the assignments, adds the sale key last for the
 * WHERE clause and passes on any error text unchanged. WritePrintedSale puts the printed marks
 * after the optional client lines; WriteSaleClient writes only the client lines.
 */
#include "invoice/print/SaleWrites.h"

#include "services/store/BoundQuery.h"
#include "services/text/TextFields.h"

#include <QStringList>
#include <QVariantList>

namespace invoice {

namespace {

// The client's assignments and their values, in the order of the statement.
void AddClient(const SaleClientWrite& client, QStringList& assignments, QVariantList& values) {
  assignments << QStringLiteral("Cliente1=?") << QStringLiteral("Cliente2=?")
              << QStringLiteral("Cliente3=?");
  values << services::RemoveQuotes(client.lines[0]) << services::RemoveQuotes(client.lines[1])
         << services::RemoveQuotes(client.lines[2]);
  const QString fourth = services::RemoveQuotes(client.lines[3]);
  // The fourth line is split only in Split mode; if SplitClientFourthLine gives nothing back, the
  // line is written to Cliente4 as typed.
  const auto split =
      client.fourth == FourthClientLine::Split ? SplitClientFourthLine(fourth) : std::nullopt;
  if (client.fourth == FourthClientLine::Empty) {
    // Empty writes a literal with no placeholder, so no value is added and Cliente5 keeps whatever
    // it held.
    assignments << QStringLiteral("Cliente4=''");
  } else if (split) {
    assignments << QStringLiteral("Cliente4=?") << QStringLiteral("Cliente5=?");
    values << split->fourth << split->fifth;
  } else {
    assignments << QStringLiteral("Cliente4=?");
    values << fourth;
  }
}

std::expected<void, QString> UpdateSale(const services::StoreConnection& principal, qint64 saleKey,
                                        const QStringList& assignments, QVariantList values) {
  // The key goes last because the WHERE placeholder comes after every SET placeholder; `values` is
  // a by-value copy, so the caller's list is left as it was.
  values << saleKey;
  auto updated = services::RunBoundQuery(principal,
                                         QStringLiteral("UPDATE Facturas SET ") +
                                             assignments.join(QStringLiteral(", ")) +
                                             QStringLiteral(" WHERE Codigo=?"),
                                         values);
  if (!updated) {
    return std::unexpected(updated.error());
  }
  return {};
}

} // namespace

std::expected<void, QString> WritePrintedSale(const services::StoreConnection& principal,
                                              qint64 saleKey,
                                              const std::optional<SaleClientWrite>& client,
                                              bool portuguese) {
  QStringList assignments;
  QVariantList values;
  if (client) {
    AddClient(*client, assignments, values);
  }
  // With no client, the statement is just "UPDATE Facturas SET Impresa='S' WHERE Codigo=?" with
  // the key as its only value.
  assignments << QStringLiteral("Impresa='S'");
  if (portuguese) {
    assignments << QStringLiteral("ImpresaA4A5='S'");
  }
  return UpdateSale(principal, saleKey, assignments, values);
}

std::expected<void, QString> WriteSaleClient(const services::StoreConnection& principal,
                                             qint64 saleKey, const SaleClientWrite& client) {
  QStringList assignments;
  QVariantList values;
  AddClient(client, assignments, values);
  return UpdateSale(principal, saleKey, assignments, values);
}

} // namespace invoice
