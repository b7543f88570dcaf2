#pragma once

#include "startup/PasswordEntry.h"

#include <QStringList>

namespace startup_test {

// Types the prepared entries one per attempt (an empty entry when none is left) and notes what
// each attempt showed.
class FakePasswordEntry : public startup::PasswordEntry {
 public:
  QStringList keypadEntries;
  int keypadShowings = 0;
  QString lastKeypadCaption;
  QString lastKeypadPrompt;

  QString enterPassword(const QString& caption, const QString& prompt) override {
    ++keypadShowings;
    lastKeypadCaption = caption;
    lastKeypadPrompt = prompt;
    return keypadEntries.isEmpty() ? QString() : keypadEntries.takeFirst();
  }
};

} // namespace startup_test
