#include "invoice/load/ClientRecall.h"

#include "invoice/load/SaleStore.h"

#include <QStringList>

namespace invoice {

namespace {

QStringList Columns(std::initializer_list<const char*> names) {
  QStringList columns;
  for (const char* name : names) {
    columns << QLatin1String(name);
  }
  return columns;
}

// "Lisboa" and "PT" give "Lisboa (PT)": the extra text of a Portuguese client's fourth line.
QString WithExtra(const QString& fourth, const QString& extra) {
  return extra.isEmpty() ? fourth : fourth + QStringLiteral(" (") + extra + QLatin1Char(')');
}

} // namespace

ClientRecall::ClientRecall(const services::StoreConnection& principal,
                           const services::RunSettings& run)
    : m_principal(principal), m_run(run) {}

std::optional<RecalledClientLines> ClientRecall::onBoxLeft(int boxIndex, const QString& typed,
                                                           const QString& lastFourthAnswer) const {
  // The TicketBAI client block comes from the sale and stays as it is.
  if (boxIndex != 0 || typed.isEmpty() || m_run.ticketBaiClient) {
    return std::nullopt;
  }
  return search(typed, lastFourthAnswer);
}

std::optional<RecalledClientLines> ClientRecall::search(const QString& typed,
                                                        const QString& lastFourthAnswer) const {
  const bool portuguese = m_run.portugueseMode;
  const QString sales = QStringLiteral("Facturas");
  const QString oldClients = QStringLiteral("ClientesOld");

  // Older sales and client rows kept the client's key on the fourth line.
  if (const auto row = FindClientRow(
          m_principal,
          {sales, QStringLiteral("Cliente4"), Columns({"Cliente1", "Cliente2", "Cliente3"}), true},
          typed)) {
    return RecalledClientLines{row->at(0), row->at(1), row->at(2)};
  }
  const QStringList byName = portuguese ? Columns({"Cliente2", "Cliente3", "Cliente4", "Cliente5"})
                                        : Columns({"Cliente2", "Cliente3", "Cliente4"});
  if (const auto row =
          FindClientRow(m_principal, {sales, QStringLiteral("Cliente1"), byName, true}, typed)) {
    // A Spanish recall keeps the town the client form last answered; before the form has
    // answered, the sale's own fourth line, or leaving the box would erase the town from the
    // invoice and, once printed, from the client file.
    const QString spanishFourth = lastFourthAnswer.isEmpty() ? row->at(2) : lastFourthAnswer;
    const QString fourth = portuguese ? WithExtra(row->at(2), row->at(3)) : spanishFourth;
    return RecalledClientLines{row->at(0), row->at(1), fourth};
  }
  if (const auto row = FindClientRow(m_principal,
                                     {oldClients, QStringLiteral("Cliente4"),
                                      Columns({"Cliente1", "Cliente2", "Cliente3"}), false},
                                     typed)) {
    return RecalledClientLines{row->at(0), row->at(1), row->at(2)};
  }
  if (const auto row = FindClientRow(m_principal,
                                     {oldClients, QStringLiteral("Cliente1"),
                                      Columns({"Cliente2", "Cliente3", "Cliente4"}), false},
                                     typed)) {
    return RecalledClientLines{row->at(0), row->at(1), row->at(2)};
  }
  return std::nullopt;
}

} // namespace invoice
