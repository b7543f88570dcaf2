#pragma once

#include <QString>

namespace services {

enum class TextAlignment { Left = 0, Right = 1, Centre = 2 };

// Fills `text` with `pad` up to `width` (alignment 0 appends, 1 prepends, 2 alternates starting
// with a prepend); a longer text is cut to `width`. Any other alignment gives the empty text.
QString PadText(const QString& text, int width, int alignment, const QString& pad);
// Cuts or fills `text` with blanks to `width` in place and returns it (alignment 2 prepends while
// the length is odd and appends while it is even).
QString FitText(QString& text, double width, int alignment);

} // namespace services
