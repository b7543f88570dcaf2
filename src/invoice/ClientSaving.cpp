#include "invoice/ClientSaving.h"

#include "services/store/BoundQuery.h"
#include "services/store/TransactionGuard.h"
#include "services/text/TextFields.h"

#include <QSqlQuery>
#include <QVariant>

#include <optional>

namespace invoice {

namespace {

using services::RemoveQuotes;
using services::RunBoundQuery;

// The client's code when the first line already names one.
std::expected<std::optional<qint64>, QString> ExistingCode(const services::StoreConnection& data,
                                                           const QString& key) {
  auto found =
      RunBoundQuery(data, QStringLiteral("SELECT Cliente FROM Clientes WHERE Libre1=?"), {key});
  if (!found) {
    return std::unexpected(found.error());
  }
  if (!found->next() || found->value(0).isNull()) {
    return std::optional<qint64>();
  }
  bool whole = false;
  const qint64 code = found->value(0).toLongLong(&whole);
  return whole ? std::optional<qint64>(code) : std::optional<qint64>();
}

std::expected<qint64, QString> NextClientCode(const services::StoreConnection& data) {
  auto highest = RunBoundQuery(data, QStringLiteral("SELECT MAX(Cliente) FROM Clientes"), {});
  if (!highest) {
    return std::unexpected(highest.error());
  }
  if (!highest->next() || highest->value(0).isNull()) {
    return 1;
  }
  return highest->value(0).toLongLong() + 1;
}

bool IsFinalConsumer(const QString& firstLine) {
  return firstLine == QStringLiteral("Consumidor Final") ||
         firstLine == QStringLiteral("999999990");
}

} // namespace

std::optional<SplitFourthLine> SplitClientFourthLine(const QString& line) {
  const qsizetype open = line.indexOf(QLatin1Char('('));
  if (open < 0) {
    return std::nullopt;
  }
  QString inside = line.mid(open + 1);
  inside.chop(1);
  return SplitFourthLine{line.left(open).trimmed(), inside.trimmed()};
}

std::expected<void, QString> SaveClient(const services::StoreConnection& data,
                                        const ClientLines& lines, bool portugueseDocument) {
  ClientLines values;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    values[index] = RemoveQuotes(lines[index]);
  }
  // Without a first line there is no client to find again; the final consumer of a Portuguese
  // document is nobody's record, and its earlier rows stay as they are.
  if (values[0].isEmpty() || (portugueseDocument && IsFinalConsumer(values[0]))) {
    return {};
  }
  services::TransactionGuard transaction(data);
  if (!transaction.isActive()) {
    return std::unexpected(transaction.beginError());
  }
  const auto existing = ExistingCode(data, values[0]);
  if (!existing) {
    return std::unexpected(existing.error());
  }
  const auto removed = RunBoundQuery(
      data, data.dialect().deleteStatement(QStringLiteral(" FROM Clientes WHERE Libre1=?")),
      {values[0]});
  if (!removed) {
    return std::unexpected(removed.error());
  }
  qint64 code = 0;
  if (*existing) {
    code = **existing;
  } else {
    const auto next = NextClientCode(data);
    if (!next) {
      return std::unexpected(next.error());
    }
    code = *next;
  }
  QString fourth = values[3];
  QVariant fifth; // Null: the column is left as a new row has it
  if (portugueseDocument) {
    if (const auto split = SplitClientFourthLine(values[3])) {
      fourth = split->fourth;
      fifth = split->fifth;
    }
  }
  const auto inserted = RunBoundQuery(
      data,
      QStringLiteral("INSERT INTO Clientes(Cliente,Libre1,Libre2,Libre3,Libre4,Libre5) "
                     "VALUES (?,?,?,?,?,?)"),
      {code, values[0], values[1], values[2], fourth, fifth});
  if (!inserted) {
    return std::unexpected(inserted.error());
  }
  return transaction.commit();
}

} // namespace invoice
