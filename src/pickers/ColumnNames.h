#pragma once

#include <QString>

#include <optional>

namespace pickers {

// A bare column name (letters, digits and "_", not starting with a digit), the only kind of name
// the picker puts into a statement.
bool IsPlainColumnName(const QString& name);
// A column property as it may appear in the select list: a plain name, optionally preceded by
// "DISTINCT ".
bool IsSelectableColumn(const QString& field);
// The plain name a search compares, with "DISTINCT" removed; nothing when it is not plain.
std::optional<QString> SearchableColumn(const QString& field);

// The LIKE pattern for a typed search text, matching from the start: "*" stands for any run of
// characters, every other character (including "%", "_" and "[") matches itself. Compare with
// LikeComparison, which names the escape character the pattern uses.
QString StartsWithPattern(const QString& typed);
// " LIKE ? ESCAPE '!'": the pattern is always bound, never written into the statement.
QString LikeComparison();

} // namespace pickers
