#include "app/KeypadPasswordEntry.h"

#include "touch/KeypadDialog.h"

namespace app {

QString KeypadPasswordEntry::enterPassword(const QString& caption, const QString& prompt) {
  touch::KeypadDialog keypad(caption, prompt);
  keypad.exec();
  return keypad.tag();
}

} // namespace app
