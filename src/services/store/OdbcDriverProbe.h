#pragma once

#include <QString>

namespace services {

// Whether the ODBC driver registered under `driverName` is FreeTDS, read from the driver
// registry of unixODBC (the folder of $ODBCSYSINI, else /etc). Always false on Windows.
bool OdbcDriverIsFreeTds(const QString& driverName = QStringLiteral("SQL Server"));

} // namespace services
