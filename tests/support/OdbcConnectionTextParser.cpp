#include "support/OdbcConnectionTextParser.h"

namespace testing_support {

QList<QPair<QString, QString>> ParseOdbcConnectionText(const QString& text) {
  QList<QPair<QString, QString>> pairs;
  qsizetype at = 0;
  while (at < text.size()) {
    const qsizetype equals = text.indexOf(QLatin1Char('='), at);
    const qsizetype semicolon = text.indexOf(QLatin1Char(';'), at);
    if (equals < 0 || (semicolon >= 0 && semicolon < equals)) {
      // A piece without "=": a driver manager skips it.
      at = semicolon < 0 ? text.size() : semicolon + 1;
      continue;
    }
    const QString key = text.mid(at, equals - at).trimmed();
    qsizetype valueAt = equals + 1;
    QString value;
    if (valueAt < text.size() && text.at(valueAt) == QLatin1Char('{')) {
      ++valueAt;
      while (valueAt < text.size()) {
        const QChar c = text.at(valueAt);
        if (c == QLatin1Char('}')) {
          if (valueAt + 1 < text.size() && text.at(valueAt + 1) == QLatin1Char('}')) {
            value += c;
            valueAt += 2;
            continue;
          }
          ++valueAt;
          break;
        }
        value += c;
        ++valueAt;
      }
      const qsizetype end = text.indexOf(QLatin1Char(';'), valueAt);
      at = end < 0 ? text.size() : end + 1;
    } else {
      const qsizetype end = text.indexOf(QLatin1Char(';'), valueAt);
      value = text.mid(valueAt, end < 0 ? -1 : end - valueAt);
      at = end < 0 ? text.size() : end + 1;
    }
    pairs.append({key, value});
  }
  return pairs;
}

qsizetype CountOdbcKey(const QList<QPair<QString, QString>>& pairs, const QString& key) {
  qsizetype count = 0;
  for (const auto& pair : pairs) {
    if (pair.first.compare(key, Qt::CaseInsensitive) == 0) {
      ++count;
    }
  }
  return count;
}

} // namespace testing_support
