#pragma once

#include "services/store/ConnectionSettings.h"

#include <QString>

namespace services {

// The ODBC connection text for one SQL Server database. FreeTDS refuses the trailing empty DSN
// clause next to a Server, so it is left out for that driver only.
QString SqlServerConnectionText(const ConnectionSettings& settings, const QString& database,
                                bool driverIsFreeTds = false);

} // namespace services
