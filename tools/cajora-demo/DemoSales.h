#pragma once

#include <QSqlDatabase>
#include <QString>

#include <expected>

namespace demo {

// The demo shop's contents: settings, reference tables, clients and sales.
std::expected<void, QString> FillMainStore(QSqlDatabase& db, const QString& password);
std::expected<void, QString> FillDataStore(QSqlDatabase& db);
std::expected<void, QString> FillProfileStore(QSqlDatabase& db);

} // namespace demo
