#pragma once

#include <QString>

namespace services {

class Dialogs;

// Field `index` (from 0) of a list separated by `separator`; a field past the last separator is
// empty, and so is a negative index.
QString GetField(int index, const QString& text, const QString& separator);
QString GetPipeField(int index, const QString& text);
// Non-overlapping occurrences of `separator` in `text`.
int CountSeparators(const QString& text, const QString& separator);
int CountFields(const QString& text);
// Replaces item k of the "|"-list `searchList` by item k of `replacementList`, pair after pair.
// Lists of different lengths change nothing and are reported through `dialogs` when one is given.
QString ReplaceList(const QString& searchList, const QString& replacementList, const QString& text,
                    Dialogs* dialogs = nullptr);
QString RemoveQuotes(const QString& text);
// The characters of `text` at the 1-based positions of the "|"-list `positions`.
QString SignatureMark(const QString& text, const QString& positions);

} // namespace services
