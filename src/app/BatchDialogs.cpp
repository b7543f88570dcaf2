#include "app/BatchDialogs.h"

#include <QByteArray>

namespace app {

namespace {

// Everything a reader may take for the end of a line: CR LF, LF, CR, VT, FF, the file, group and
// record separators, NEL and the Unicode line and paragraph separators.
bool breaksLine(QChar c) {
  const char16_t code = c.unicode();
  return code == u'\n' || code == u'\r' || code == u'\v' || code == u'\f' ||
         (code >= 0x1C && code <= 0x1E) || code == 0x85 || code == 0x2028 || code == 0x2029;
}

QString oneLine(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  for (QChar& c : text) {
    if (breaksLine(c)) {
      c = QLatin1Char(' ');
    }
  }
  return text;
}

} // namespace

BatchDialogs::BatchDialogs(QStringList answers, std::FILE* errors)
    : m_answers(std::move(answers)), m_errors(errors) {}

QByteArray BatchDialogs::formatLine(const QStringList& parts) {
  QStringList cleaned;
  for (const QString& part : parts) {
    cleaned << oneLine(part);
  }
  return cleaned.join(QStringLiteral(" | ")).toUtf8() + '\n';
}

void BatchDialogs::writeLine(const QStringList& parts) {
  const QByteArray line = formatLine(parts);
  std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), m_errors);
  std::fflush(m_errors);
}

void BatchDialogs::message(services::MessageKind kind, const QString& title,
                           const QString& prompt) {
  writeLine({services::messageKindName(kind), title, prompt});
}

bool BatchDialogs::question(const QString& title, const QString& prompt) {
  const QString answer = m_answers.isEmpty() ? QStringLiteral("No") : m_answers.takeFirst();
  writeLine({services::messageKindName(services::MessageKind::Question), title, prompt, answer});
  return answer.compare(QStringLiteral("Si"), Qt::CaseInsensitive) == 0 ||
         answer.compare(QStringLiteral("Sí"), Qt::CaseInsensitive) == 0;
}

bool BatchDialogs::bringWindowToTop(const QString& caption) {
  Q_UNUSED(caption);
  return false; // a batch run has no windows
}

} // namespace app
