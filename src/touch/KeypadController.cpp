#include "touch/KeypadController.h"

namespace touch {

void KeypadController::pressDigit(int digit) {
  if (digit >= 0 && digit <= 9) {
    m_entry += QChar(u'0' + digit);
  }
}

void KeypadController::clear() {
  m_entry.clear();
}

void KeypadController::setEntry(const QString& text) {
  m_entry = text;
}

void KeypadController::accept() {
  m_tag = m_entry;
  m_accepted = true;
}

} // namespace touch
