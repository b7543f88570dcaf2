#pragma once

#include "fiscal/NumberingSwitches.h"
#include "services/store/StoreConnection.h"

#include <QString>

#include <expected>

namespace fiscal {

// The series whose numbers a document takes: "Z" when the run lets the Z series stand in and asks
// for it, else the document's own series.
QString NumberingSeries(const NumberingSwitches& switches, bool zSeriesSelected,
                        const QString& series);

// The number to give the next document of `series`: 1 for the first of its series; the highest
// number + 1 under strict Portuguese numbering; otherwise the shop's counter when it is at or above
// that, else the first number from the counter up that no document of any series holds. The
// reason when the store cannot be asked (nothing may be numbered then).
std::expected<qint64, QString> NextInvoiceNumber(const services::StoreConnection& principal,
                                                 const NumberingSwitches& switches,
                                                 bool zSeriesSelected, const QString& series);

// The code for a new client: the highest client code + 1, or 1 for an empty client file.
std::expected<qint64, QString> NextClientCode(const services::StoreConnection& data);

} // namespace fiscal
