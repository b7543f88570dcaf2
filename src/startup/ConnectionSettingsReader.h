#pragma once

#include "services/store/ConnectionSettings.h"
#include "startup/SqlPasswordDefaults.h"

#include <QString>

#include <expected>

namespace services {
class Dialogs;
}

namespace startup {

// Why the run cannot go on after reading the connection settings (the operator has been told).
struct SettingsFailure {
  QString reason;
  // The settings file or QBX.INI is there but cannot be read: where the store lives is unknown.
  bool storeUnknown = false;
};

// Decides where the store lives: the alternative settings file LX7S5QXLs.OCX selects SQL Server
// with its own lines; the marker file LX7S5QXL.OCX selects SQL Server named in QBX.INI; otherwise
// the embedded store files. A marker file without a server name stops the run.
std::expected<services::ConnectionSettings, SettingsFailure>
ReadConnectionSettings(const QString& applicationFolder, const QString& windowsFolder,
                       const SqlPasswordDefaults& defaults, services::Dialogs& dialogs);

// The settings file may carry the password scrambled between ten characters on each side, with
// vowels written as symbols; shorter texts are taken as they are.
QString RestaurarClave(const QString& value);

} // namespace startup
