#pragma once

#include <QString>

namespace touch {

// The state of the administrator keypad: the entry being typed and, once accepted, its result.
// The keypad checks nothing itself; the gate compares the result.
class KeypadController {
 public:
  const QString& entry() const { return m_entry; }
  const QString& tag() const { return m_tag; }
  bool isAccepted() const { return m_accepted; }

  void pressDigit(int digit);
  void clear();
  void setEntry(const QString& text);
  void accept();

 private:
  QString m_entry;
  QString m_tag;
  bool m_accepted = false;
};

} // namespace touch
