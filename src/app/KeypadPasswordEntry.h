#pragma once

#include "startup/PasswordEntry.h"

namespace app {

// The windowed run's password entry: the touch keypad, once per attempt.
class KeypadPasswordEntry : public startup::PasswordEntry {
 public:
  QString enterPassword(const QString& caption, const QString& prompt) override;
};

} // namespace app
