#pragma once

#include <QString>

#include <functional>

namespace invoice {

// The printed width of a text in the font being fitted.
using TextMeasure = std::function<double(const QString&)>;
// The printed width of a text in the font being fitted, at a given size.
using SizedTextMeasure = std::function<double(const QString&, int size)>;

// No box on a page shows more characters than this, so a longer text is looked at only this far
// (from its end when its end is what stays): a megabyte caption costs what a long line costs.
inline constexpr qsizetype MostShownCharacters = 4096;

// The part of a value a box can show: up to the first line break (CR LF) and at most
// MostShownCharacters, taken from the end when `keepEnd`.
QString ShownLine(const QString& text, bool keepEnd);

// How many characters of `text` fit in less than `width`: the longest start of it or, with
// `keepEnd`, its longest end. Measures texts about as long as the answer, a few dozen times, so the
// cost follows what fits, not the length of the text. A surrogate pair is never split.
qsizetype FittingLength(const QString& text, double width, bool keepEnd,
                        const TextMeasure& measure);

// The width of `text`, or a width of at least `limit` when it is wider than that: a long text is
// measured only as far as it takes to pass the limit.
double WidthUpTo(const QString& text, double limit, const TextMeasure& measure);

// The largest size from `size` down to `smallest` at which the text is narrower than `width`;
// `smallest` when even that is too wide.
int FittingSize(const QString& text, double width, int size, int smallest,
                const SizedTextMeasure& measureAt);

// True when the text reads as a number: digits with signs, separators, blanks, brackets, a percent
// or a currency sign, and no longer than any amount can be. A figure is never shortened, since a
// figure without one of its digits is another figure.
bool IsFigure(const QString& text);

} // namespace invoice
