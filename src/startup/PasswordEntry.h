#pragma once

#include <QString>

namespace startup {

// Where the administrator password is typed: the keypad window, or a batch run's standard input.
class PasswordEntry {
 public:
  virtual ~PasswordEntry() = default;
  // One attempt: the text the operator accepted, empty when the entry was closed without it.
  virtual QString enterPassword(const QString& caption, const QString& prompt) = 0;
};

} // namespace startup
