#include "services/store/StoreError.h"

namespace services {

QString StoreError::describe() const {
  return QStringLiteral("No se pudo abrir %1 (%2): %3").arg(connection, location, reason);
}

namespace {

qsizetype skipBlanks(const QString& text, qsizetype at) {
  while (at < text.size() && text.at(at).isSpace()) {
    ++at;
  }
  return at;
}

// Where the value that starts at `at` ends: a quoted value runs to the brace that is not doubled, a
// plain one to the next ";".
qsizetype valueEnd(const QString& text, qsizetype at) {
  if (at < text.size() && text.at(at) == QLatin1Char('{')) {
    for (qsizetype i = at + 1; i < text.size(); ++i) {
      if (text.at(i) == QLatin1Char('}')) {
        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('}')) {
          ++i;
          continue;
        }
        return i + 1;
      }
    }
    return text.size();
  }
  const qsizetype semicolon = text.indexOf(QLatin1Char(';'), at);
  return semicolon < 0 ? text.size() : semicolon;
}

} // namespace

// Written without a regular expression: it also runs inside the Qt message handler, where a
// pattern's own failure would call the handler again.
QString WithoutPasswordField(const QString& driverMessage) {
  QString text = driverMessage;
  const QString key = QStringLiteral("PWD");
  qsizetype at = 0;
  while ((at = text.indexOf(key, at, Qt::CaseInsensitive)) >= 0) {
    const bool startsWord = at == 0 || !text.at(at - 1).isLetterOrNumber();
    qsizetype next = skipBlanks(text, at + key.size());
    if (!startsWord || next >= text.size() || text.at(next) != QLatin1Char('=')) {
      at += key.size();
      continue;
    }
    next = skipBlanks(text, next + 1);
    const QString stars = QStringLiteral("***");
    text.replace(next, valueEnd(text, next) - next, stars);
    at = next + stars.size();
  }
  return text;
}

} // namespace services
