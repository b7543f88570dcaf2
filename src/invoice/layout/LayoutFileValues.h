#pragma once

#include <QColor>
#include <QLocale>
#include <QString>

#include <expected>

namespace invoice {

// How the text of a layout file's value becomes a property value. The script prints numbers in
// the shop's locale, so numbers are read back in the same locale. A conversion that fails gives
// the reason, in the shop's language; the caller stops the file there.

// "True" and "False" in any case, which is how a script's booleans print; a number, which a
// script's truth tests accept, is false unless it reads "true". Any other text is a mistake the
// shop should hear of, not a guess.
std::expected<bool, QString> LayoutTruth(const QString& text, const QLocale& locale);

// A number: decimal in the locale, or a whole number written "&H..." (hexadecimal) or "&O..."
// (octal) as the shop's scripts write colours.
std::expected<double, QString> LayoutNumber(const QString& text, const QLocale& locale);

// A whole number within [minimum, maximum]; fractions round half to even, as the script rounds.
std::expected<qint64, QString> LayoutWholeNumber(const QString& text, const QLocale& locale,
                                                 qint64 minimum, qint64 maximum);

// A position or size in twips, held as single precision by the page and rounded to whole twips.
// Sizes (`allowNegative` false) cannot be negative.
std::expected<int, QString> LayoutTwips(const QString& text, const QLocale& locale,
                                        bool allowNegative);

// A font size in points, above 0 and no larger than the largest size a printer font takes.
std::expected<double, QString> LayoutFontSize(const QString& text, const QLocale& locale);

// A Windows colour value: 0x00BBGGRR, or 0x800000nn for the system colour nn, which takes the
// colour of a standard Windows desktop since the printed page has no desktop theme.
std::expected<QColor, QString> ColorFromWindowsValue(qint64 value);

} // namespace invoice
