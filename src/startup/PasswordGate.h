#pragma once

#include <QString>

namespace services {
class Dialogs;
}

namespace startup {

class PasswordEntry;

// Asks for the administrator password on the keypad, three attempts at most. The entry must equal
// the stored password exactly (case and length); an empty stored password lets an empty entry in.
class PasswordGate {
 public:
  static constexpr int MaxAttempts = 3;

  PasswordGate(QString storedPassword, bool portugueseMode, services::Dialogs& dialogs,
               PasswordEntry& entry);

  // True when an attempt matched; false after the third wrong entry.
  bool run();

 private:
  QString m_storedPassword;
  bool m_portugueseMode;
  services::Dialogs& m_dialogs;
  PasswordEntry& m_entry;
};

} // namespace startup
