#pragma once

#include "services/RunSettings.h"
#include "services/store/ConnectionSettings.h"

namespace services {
class Dialogs;
}

namespace startup {

class PasswordEntry;

enum class GateOutcome { Passed, Refused, StoreUnavailable };

// The administrator password gate that opens a run: skipped with "SINCLAVE", otherwise the stored
// password is read on a connection of its own (the main store of the application folder, or the
// main SQL Server database) and asked for on the keypad. When the password cannot be read the gate
// stays shut: the operator is told why and the run ends.
class AdministratorGate {
 public:
  AdministratorGate(services::ConnectionSettings settings, services::RunSettings run,
                    services::Dialogs& dialogs, PasswordEntry& entry);

  GateOutcome run();

 private:
  services::ConnectionSettings m_settings;
  services::RunSettings m_run;
  services::Dialogs& m_dialogs;
  PasswordEntry& m_entry;

  void reportUnreadablePassword(const QString& detail);
};

} // namespace startup
