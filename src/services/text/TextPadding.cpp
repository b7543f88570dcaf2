#include "services/text/TextPadding.h"

#include <cmath>

namespace services {

QString PadText(const QString& text, int width, int alignment, const QString& pad) {
  if (text.size() >= width) {
    return text.left(std::max(width, 0));
  }
  if (alignment < 0 || alignment > 2) {
    return {};
  }
  if (pad.isEmpty()) {
    return text; // nothing could ever reach the width
  }
  QString result = text;
  bool prependNext = true;
  while (result.size() < width) {
    const bool prepend = alignment == 1 || (alignment == 2 && prependNext);
    result = prepend ? pad + result : result + pad;
    prependNext = !prependNext;
  }
  return result;
}

QString FitText(QString& text, double width, int alignment) {
  const auto wanted = static_cast<qsizetype>(std::llround(std::max(width, 0.0)));
  if (wanted <= text.size()) {
    text = text.left(wanted);
    return text;
  }
  const QString blank(QLatin1Char(' '));
  while (text.size() < wanted) {
    const bool prepend = alignment == 1 || (alignment == 2 && text.size() % 2 == 1);
    text = prepend ? blank + text : text + blank;
  }
  return text;
}

} // namespace services
