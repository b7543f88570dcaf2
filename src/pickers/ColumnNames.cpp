/*
 * Checks column names before they are written into SQL text, and builds LIKE patterns whose values
 * are bound separately. SearchableColumn strips one leading DISTINCT and then applies the
 * plain-name test, and IsSelectableColumn relies on it.
 */
#include "pickers/ColumnNames.h"

namespace pickers {

namespace {

const QString DistinctWord = QStringLiteral("DISTINCT ");
constexpr QChar EscapeCharacter = u'!';

} // namespace

bool IsPlainColumnName(const QString& name) {
  if (name.isEmpty() || name.front().isDigit()) {
    return false;
  }
  for (const QChar character : name) {
    if (!character.isLetterOrNumber() && character != u'_') {
      return false;
    }
  }
  return true;
}

bool IsSelectableColumn(const QString& field) {
  return SearchableColumn(field).has_value();
}

std::optional<QString> SearchableColumn(const QString& field) {
  QString name = field.trimmed();
  if (name.startsWith(DistinctWord, Qt::CaseInsensitive)) {
    // Only one DISTINCT word is removed, and the rest must then be a plain name.
    name = name.mid(DistinctWord.size()).trimmed();
  }
  if (!IsPlainColumnName(name)) {
    return std::nullopt;
  }
  return name;
}

QString StartsWithPattern(const QString& typed) {
  QString pattern;
  pattern.reserve(typed.size() + 1);
  for (const QChar character : typed) {
    // Typed a*5% becomes a%5!%%: the star turns into %, the typed % is escaped, and the final %
    // makes this a prefix match.
    if (character == u'*') {
      pattern += u'%';
      continue;
    }
    // SQL Server also reads "[" as the start of a character set.
    if (character == u'%' || character == u'_' || character == u'[' ||
        character == EscapeCharacter) {
      pattern += EscapeCharacter;
    }
    pattern += character;
  }
  pattern += u'%';
  return pattern;
}

QString LikeComparison() {
  return QStringLiteral(" LIKE ? ESCAPE '%1'").arg(EscapeCharacter);
}

} // namespace pickers
