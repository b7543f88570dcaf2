#include "invoice/print/ClientSaving.h"

#include "services/store/BoundQuery.h"
#include "services/store/TransactionGuard.h"
#include "services/text/TextFields.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace invoice {

namespace {

using services::RemoveQuotes;
using services::RunBoundQuery;

// The rows the first line already names. Keys compare as the shop's engines compare them, so
// "b12345674" is the client "B12345674" and is replaced, not stored twice.
struct KnownClient {
  std::optional<qint64> code; // of the first such row
  QStringList storedKeys;     // the key as each row holds it, for the delete
};

std::expected<KnownClient, QString> FindKnownClient(const services::StoreConnection& data,
                                                    const QString& key) {
  const services::StoreDialect& dialect = data.dialect();
  auto found = RunBoundQuery(data,
                             QStringLiteral("SELECT Cliente, Libre1 FROM Clientes WHERE ") +
                                 dialect.textKeyCondition(QStringLiteral("Libre1")),
                             {dialect.textKeyBinding(key)});
  if (!found) {
    return std::unexpected(found.error());
  }
  KnownClient known;
  while (found->next()) {
    const QString stored = found->value(1).toString();
    if (!dialect.holdsTextKey(stored, key)) {
      continue;
    }
    bool whole = false;
    const qint64 code = found->value(0).toLongLong(&whole);
    if (!known.code && whole) {
      known.code = code;
    }
    if (!known.storedKeys.contains(stored)) {
      known.storedKeys.append(stored);
    }
  }
  return known;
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
  return firstLine == FinalConsumerLine || firstLine == QStringLiteral("999999990");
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
  // A write transaction from the start: the busy wait of the connection then covers the whole
  // saving, and no other program can add the same client between the search and the write.
  services::TransactionGuard transaction(data, services::TransactionGuard::Mode::Write);
  if (!transaction.isActive()) {
    return std::unexpected(transaction.beginError());
  }
  const auto known = FindKnownClient(data, values[0]);
  if (!known) {
    return std::unexpected(known.error());
  }
  QString fourth = values[3];
  QVariant fifth; // Null: the column is left as a new row has it
  if (portugueseDocument) {
    if (const auto split = SplitClientFourthLine(values[3])) {
      fourth = split->fourth;
      fifth = split->fifth;
    }
  }
  if (known->code) {
    // The invoice owns the client's four lines (and, on a Portuguese document, the fifth); the
    // shop's other details of the client (telephone, e-mail, notes...) stay as they are. Other
    // rows under the same key are older copies of the same client.
    for (const QString& storedKey : known->storedKeys) {
      const auto removed =
          RunBoundQuery(data,
                        data.dialect().deleteStatement(QStringLiteral(
                            " FROM Clientes WHERE Libre1=? AND (Cliente IS NULL OR Cliente<>?)")),
                        {storedKey, *known->code});
      if (!removed) {
        return std::unexpected(removed.error());
      }
    }
    QString statement =
        QStringLiteral("UPDATE Clientes SET Libre1=?, Libre2=?, Libre3=?, Libre4=?");
    QVariantList bound{values[0], values[1], values[2], fourth};
    if (portugueseDocument) {
      statement += QStringLiteral(", Libre5=?");
      bound << fifth;
    }
    bound << *known->code;
    const auto updated = RunBoundQuery(data, statement + QStringLiteral(" WHERE Cliente=?"), bound);
    if (!updated) {
      return std::unexpected(updated.error());
    }
    return transaction.commit();
  }
  const auto next = NextClientCode(data);
  if (!next) {
    return std::unexpected(next.error());
  }
  const auto inserted = RunBoundQuery(
      data,
      QStringLiteral("INSERT INTO Clientes(Cliente,Libre1,Libre2,Libre3,Libre4,Libre5) "
                     "VALUES (?,?,?,?,?,?)"),
      {*next, values[0], values[1], values[2], fourth, fifth});
  if (!inserted) {
    return std::unexpected(inserted.error());
  }
  return transaction.commit();
}

} // namespace invoice
