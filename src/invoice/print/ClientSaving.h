#pragma once

#include "invoice/page/PageElements.h"
#include "services/store/StoreConnection.h"

#include <QLatin1String>
#include <QString>

#include <array>
#include <expected>
#include <optional>

namespace invoice {

// The first client line of a sale to no named client. The store never keeps such a client, and a
// certified Portuguese document that names none prints this line.
inline constexpr QLatin1String FinalConsumerLine{"Consumidor Final"};

// The four client lines of the invoice, as the client boxes hold them.
using ClientLines = std::array<QString, elements::ClientLines.count>;

// A fourth line "Lisboa (Portugal)" holds two columns: the text before the first "(" and the text
// inside the parentheses (closing parenthesis dropped), both trimmed. Nothing to split: nullopt.
struct SplitFourthLine {
  QString fourth;
  QString fifth;
};
std::optional<SplitFourthLine> SplitClientFourthLine(const QString& line);

// Stores the invoice's client in the client table of the data store, keyed by its first line: a
// known client keeps its row and code and gets the invoice's lines, its other columns untouched
// (other rows under the same key are removed); a new client gets a row with the next code. All in
// one transaction, so a failed write cannot lose the client. `portugueseDocument`: a Portuguese
// sale dated after 2012, whose final-consumer client is never stored and whose fourth line is split
// into two columns.
std::expected<void, QString> SaveClient(const services::StoreConnection& data,
                                        const ClientLines& lines, bool portugueseDocument);

} // namespace invoice
