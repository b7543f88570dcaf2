#include "services/text/TextPadding.h"

#include <cmath>

namespace services {

std::optional<TextAlignment> TextAlignmentFromNumber(int alignment) {
  switch (alignment) {
  case 0:
    return TextAlignment::Left;
  case 1:
    return TextAlignment::Right;
  case 2:
    return TextAlignment::Centre;
  default:
    return std::nullopt;
  }
}

QString PadText(const QString& text, int width, TextAlignment alignment, const QString& pad) {
  if (text.size() >= width) {
    return text.left(std::max(width, 0));
  }
  if (pad.isEmpty()) {
    return text; // nothing could ever reach the width
  }
  QString result = text;
  bool prependNext = true;
  while (result.size() < width) {
    const bool prepend =
        alignment == TextAlignment::Right || (alignment == TextAlignment::Centre && prependNext);
    result = prepend ? pad + result : result + pad;
    prependNext = !prependNext;
  }
  return result;
}

QString PadText(const QString& text, int width, int alignment, const QString& pad) {
  if (text.size() >= width) {
    return text.left(std::max(width, 0));
  }
  const auto known = TextAlignmentFromNumber(alignment);
  return known ? PadText(text, width, *known, pad) : QString();
}

QString FitText(QString& text, double width, TextAlignment alignment) {
  const auto wanted = static_cast<qsizetype>(std::llround(std::max(width, 0.0)));
  if (wanted <= text.size()) {
    text = text.left(wanted);
    return text;
  }
  const QString blank(QLatin1Char(' '));
  while (text.size() < wanted) {
    const bool prepend = alignment == TextAlignment::Right ||
                         (alignment == TextAlignment::Centre && text.size() % 2 == 1);
    text = prepend ? blank + text : text + blank;
  }
  return text;
}

QString FitText(QString& text, double width, int alignment) {
  return FitText(text, width, TextAlignmentFromNumber(alignment).value_or(TextAlignment::Left));
}

} // namespace services
