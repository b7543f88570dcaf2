#pragma once

#include <QString>

#include <optional>

namespace services {

// Where a padded text sits. Centre alternates, starting on the left side (padding prepended).
enum class TextAlignment { Left = 0, Right = 1, Centre = 2 };

// The alignment a number stands for (0, 1, 2, as the point-of-sale product numbers them); empty for
// any other number.
std::optional<TextAlignment> TextAlignmentFromNumber(int alignment);

// Fills `text` with `pad` up to `width` (Left appends, Right prepends, Centre alternates starting
// with a prepend); a longer text is cut to `width`.
QString PadText(const QString& text, int width, TextAlignment alignment, const QString& pad);
// The same with the alignment as a number; any number but 0, 1 and 2 gives the empty text.
QString PadText(const QString& text, int width, int alignment, const QString& pad);
// Cuts or fills `text` with blanks to `width` in place and returns it (Centre prepends while the
// length is odd and appends while it is even).
QString FitText(QString& text, double width, TextAlignment alignment);
// The same with the alignment as a number; a number that is no alignment appends.
QString FitText(QString& text, double width, int alignment);

} // namespace services
