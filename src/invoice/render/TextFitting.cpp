#include "invoice/render/TextFitting.h"

#include <QStringView>

#include <algorithm>

namespace invoice {

namespace {

// Longer than any amount, quantity or rate the page prints, grouping and sign included.
constexpr qsizetype LongestFigure = 40;
// The first lengths tried when looking for how much of a text fits: a box's worth, roughly.
constexpr qsizetype FirstProbe = 32;
constexpr qsizetype FirstWidthProbe = 256;

QString Piece(const QString& text, qsizetype length, bool keepEnd) {
  return keepEnd ? text.right(length) : text.left(length);
}

// One character less when the cut would separate the halves of a surrogate pair.
qsizetype WholeCharacters(const QString& text, qsizetype length, bool keepEnd) {
  if (length <= 0 || length >= text.size()) {
    return length;
  }
  const qsizetype cut = keepEnd ? text.size() - length : length;
  return text[cut - 1].isHighSurrogate() && text[cut].isLowSurrogate() ? length - 1 : length;
}

} // namespace

QString ShownLine(const QString& text, bool keepEnd) {
  QStringView line(text);
  if (const qsizetype lineBreak = line.indexOf(QStringLiteral("\r\n")); lineBreak >= 0) {
    line = line.left(lineBreak);
  }
  if (line.size() > MostShownCharacters) {
    line = keepEnd ? line.right(MostShownCharacters) : line.left(MostShownCharacters);
  }
  return line.toString();
}

qsizetype FittingLength(const QString& text, double width, bool keepEnd,
                        const TextMeasure& measure) {
  const qsizetype length = text.size();
  if (length == 0 || measure(Piece(text, std::min(length, FirstProbe), keepEnd)) < width) {
    if (length <= FirstProbe) {
      return length;
    }
  } else {
    // Even the first probe is too wide: the answer lies below it.
    qsizetype fits = 0;
    qsizetype tooWide = std::min(length, FirstProbe);
    while (tooWide - fits > 1) {
      const qsizetype middle = fits + (tooWide - fits) / 2;
      (measure(Piece(text, middle, keepEnd)) < width ? fits : tooWide) = middle;
    }
    return WholeCharacters(text, fits, keepEnd);
  }
  // Double the probe until it no longer fits, then halve the gap between the two last probes.
  qsizetype fits = FirstProbe;
  qsizetype tooWide = length + 1;
  for (qsizetype probe = 2 * FirstProbe; probe < tooWide;) {
    const qsizetype tried = std::min(probe, length);
    if (measure(Piece(text, tried, keepEnd)) < width) {
      fits = tried;
      if (tried == length) {
        return length;
      }
      probe *= 2;
    } else {
      tooWide = tried;
    }
  }
  while (tooWide - fits > 1) {
    const qsizetype middle = fits + (tooWide - fits) / 2;
    (measure(Piece(text, middle, keepEnd)) < width ? fits : tooWide) = middle;
  }
  return WholeCharacters(text, fits, keepEnd);
}

double WidthUpTo(const QString& text, double limit, const TextMeasure& measure) {
  for (qsizetype probe = FirstWidthProbe; probe < text.size(); probe *= 4) {
    if (const double width = measure(text.left(probe)); width >= limit) {
      return width;
    }
  }
  return measure(text);
}

int FittingSize(const QString& text, double width, int size, int smallest,
                const SizedTextMeasure& measureAt) {
  if (size <= smallest || measureAt(text, size) < width) {
    return size;
  }
  int fits = smallest;
  int low = smallest;
  int high = size - 1;
  while (low <= high) {
    const int middle = low + (high - low) / 2;
    if (measureAt(text, middle) < width) {
      fits = middle;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return fits;
}

bool IsFigure(const QString& text) {
  if (text.isEmpty() || text.size() > LongestFigure) {
    return false;
  }
  static const QString marks = QStringLiteral(".,'+-%()\u2212");
  bool digit = false;
  for (const QChar c : text) {
    if (c.isDigit()) {
      digit = true;
    } else if (!c.isSpace() && c.category() != QChar::Symbol_Currency && !marks.contains(c)) {
      return false;
    }
  }
  return digit;
}

} // namespace invoice
