#include "services/store/TextKeyMatch.h"

namespace services {

namespace {

// A LIKE pattern that matches the name without regard to ASCII case, with every other character a
// one-character wildcard.
QString asciiLikePattern(const QString& name) {
  QString pattern;
  for (qsizetype i = 0; i < name.size(); ++i) {
    const QChar c = name.at(i);
    if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\')) {
      pattern += QLatin1Char('\\');
      pattern += c;
    } else if (c.unicode() < 0x80) {
      pattern += c;
    } else {
      pattern += QLatin1Char('_');
      if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
        ++i; // one character, two UTF-16 units
      }
    }
  }
  return pattern;
}

} // namespace

QString TextKeyCondition(const QString& column, Engine engine) {
  return engine == Engine::Sqlite ? column + QStringLiteral(" LIKE ? ESCAPE '\\'")
                                  : column + QStringLiteral(" = ?");
}

QString TextKeyBinding(const QString& wanted, Engine engine) {
  return engine == Engine::Sqlite ? asciiLikePattern(wanted) : wanted;
}

bool SameTextKey(const QString& stored, const QString& wanted) {
  return stored.compare(wanted, Qt::CaseInsensitive) == 0;
}

} // namespace services
