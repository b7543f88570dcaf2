#pragma once

#include "services/store/StoreConnection.h"

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <expected>

namespace invoice {

// Runs one statement of the print job with its values bound to the "?" in order; the error text
// of the store when it fails.
std::expected<QSqlQuery, QString> RunBound(const services::StoreConnection& connection,
                                           const QString& statement, const QVariantList& values);

} // namespace invoice
