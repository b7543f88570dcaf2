#pragma once

#include <QString>

#include <expected>
#include <optional>

namespace services {

// A server written "host\instance" names a SQL Server instance whose TCP port the SQL Server
// Browser (UDP 1434 on that host) tells. FreeTDS asks it for sixteen seconds when nobody answers,
// so the tool asks it itself, within `timeoutMs`, and hands the driver "host,port".
struct InstanceName {
  QString host;
  QString instance;
};

// The host and instance of a server text, or empty when it names no instance ("host", "host,port").
std::optional<InstanceName> SplitInstanceName(const QString& server);

// "host,port" for the instance, or why the Browser gave no port in time.
std::expected<QString, QString> LookUpInstancePort(const InstanceName& name, int timeoutMs,
                                                   quint16 browserPort = 1434);

} // namespace services
