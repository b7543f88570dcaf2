#include "invoice/load/ClientRecall.h"

#include "services/money/Conversions.h"
#include "services/store/BoundQuery.h"
#include "services/store/StoreConnection.h"
#include "services/store/TextKeyMatch.h"

#include <QSqlQuery>
#include <QStringList>

namespace invoice {

namespace {

// One search: the first row of `table` whose `keyColumn` holds the typed text, its `columns` read
// with nulls as empty texts. Newest sale first where the table has sales.
struct ClientSearch {
  QString table;
  QString keyColumn;
  QStringList columns;
  bool newestFirst;
};

// Keys compare as the shop's engines compare them: "ana gomes" finds "Ana Gomes". The typed text
// is always bound, so quotes, "%" and "_" are only characters to look for.
std::optional<QStringList> FirstMatch(const services::StoreConnection& principal,
                                      const ClientSearch& search, const QString& typed) {
  const services::Engine engine = principal.dialect().engine();
  QString sql = QStringLiteral("SELECT ") + search.columns.join(QLatin1Char(',')) +
                QLatin1Char(',') + search.keyColumn + QStringLiteral(" FROM ") + search.table +
                QStringLiteral(" WHERE ") + services::TextKeyCondition(search.keyColumn, engine);
  if (search.newestFirst) {
    // The embedded store keeps the day and the time apart; the time settles a day's sales.
    sql += QStringLiteral(" ORDER BY Fecha DESC, hora DESC");
  }
  auto rows = services::RunBoundQuery(principal, sql, {services::TextKeyBinding(typed, engine)});
  if (!rows) {
    return std::nullopt; // an older store without the table: the next search may still find it
  }
  const int keyPosition = static_cast<int>(search.columns.size());
  while (rows->next()) {
    if (!services::SameTextKey(rows->value(keyPosition).toString(), typed)) {
      continue;
    }
    QStringList values;
    for (int column = 0; column < keyPosition; ++column) {
      values << services::NzText(rows->value(column));
    }
    return values;
  }
  return std::nullopt;
}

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
  if (const auto row = FirstMatch(
          m_principal,
          {sales, QStringLiteral("Cliente4"), Columns({"Cliente1", "Cliente2", "Cliente3"}), true},
          typed)) {
    return RecalledClientLines{row->at(0), row->at(1), row->at(2)};
  }
  const QStringList byName = portuguese ? Columns({"Cliente2", "Cliente3", "Cliente4", "Cliente5"})
                                        : Columns({"Cliente2", "Cliente3", "Cliente4"});
  if (const auto row =
          FirstMatch(m_principal, {sales, QStringLiteral("Cliente1"), byName, true}, typed)) {
    // A Spanish recall keeps the town the client form last answered; before the form has
    // answered, the sale's own fourth line, or leaving the box would erase the town from the
    // invoice and, once printed, from the client file.
    const QString spanishFourth = lastFourthAnswer.isEmpty() ? row->at(2) : lastFourthAnswer;
    const QString fourth = portuguese ? WithExtra(row->at(2), row->at(3)) : spanishFourth;
    return RecalledClientLines{row->at(0), row->at(1), fourth};
  }
  if (const auto row = FirstMatch(m_principal,
                                  {oldClients, QStringLiteral("Cliente4"),
                                   Columns({"Cliente1", "Cliente2", "Cliente3"}), false},
                                  typed)) {
    return RecalledClientLines{row->at(0), row->at(1), row->at(2)};
  }
  if (const auto row = FirstMatch(m_principal,
                                  {oldClients, QStringLiteral("Cliente1"),
                                   Columns({"Cliente2", "Cliente3", "Cliente4"}), false},
                                  typed)) {
    return RecalledClientLines{row->at(0), row->at(1), row->at(2)};
  }
  return std::nullopt;
}

} // namespace invoice
