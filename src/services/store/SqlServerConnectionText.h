#pragma once

#include "services/store/ConnectionSettings.h"

#include <QString>

namespace services {

// The ODBC connection text for one SQL Server database. Every value comes from the shop's files, so
// each is quoted by the ODBC rules: a server line or a password holding ";" or "}" stays one value
// and can never add a key of its own (a second Driver would open another engine). FreeTDS is
// pinned to TDS 7.4: left to choose, it falls back to TDS 5.0 when the server is slow, whose login
// carries the password in clear. FreeTDS also refuses the trailing empty DSN clause next to a
// Server, so that clause is left out for that driver only.
QString SqlServerConnectionText(const ConnectionSettings& settings, const QString& database,
                                bool driverIsFreeTds = false);

// One value of an ODBC connection text: in braces, each "}" doubled.
QString QuotedOdbcValue(const QString& value);

// How long the login and each statement may take before the driver gives up, in seconds.
inline constexpr int SqlServerLoginSeconds = 5;
inline constexpr int SqlServerQuerySeconds = 30;

} // namespace services
