#include "app/BatchPasswordEntry.h"

#include "app/BatchDialogs.h"

#include <QByteArray>

namespace app {

QString BatchPasswordEntry::enterPassword(const QString& caption, const QString& prompt) {
  const QByteArray announced =
      BatchDialogs::formatLine({QStringLiteral("keypad"), caption, prompt});
  std::fwrite(announced.constData(), 1, static_cast<size_t>(announced.size()), m_errors);
  std::fflush(m_errors);
  QByteArray line;
  int c = 0;
  while ((c = std::fgetc(m_input)) != EOF && c != '\n') {
    line += static_cast<char>(c);
  }
  if (line.endsWith('\r')) {
    line.chop(1);
  }
  return QString::fromUtf8(line);
}

} // namespace app
