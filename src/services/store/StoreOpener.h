#pragma once

#include "services/store/ConnectionSettings.h"
#include "services/store/StoreConnection.h"
#include "services/store/StoreError.h"

#include <QString>

#include <expected>

namespace services {

// Opens an existing embedded store file; a missing file is an error and is never created, and a
// file that is not a database is refused before anyone writes to it.
std::expected<StoreConnection, StoreError>
OpenSqliteConnection(const QString& connectionName, const QString& role, const QString& path);
// Opens one SQL Server database through ODBC with the shop's connection text.
std::expected<StoreConnection, StoreError>
OpenSqlServerConnection(const QString& connectionName, const QString& role,
                        const ConnectionSettings& settings, const QString& database);
void CloseConnection(const QString& connectionName);
// A connection name no other open connection of this process uses.
QString UniqueConnectionName(const QString& role);

} // namespace services
