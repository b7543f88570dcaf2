#pragma once

#include <QString>

namespace services {

// The one argument the point-of-sale program passes: fields separated by "|", counted from 0.
class CommandLine {
 public:
  explicit CommandLine(QString text = {});

  const QString& text() const { return m_text; }
  bool isEmpty() const { return m_text.isEmpty(); }
  QString field(int index) const;
  // A switch is on only when its field is exactly "S" (a lower-case "s" is off).
  bool isOn(int index) const;

 private:
  QString m_text;
};

} // namespace services
