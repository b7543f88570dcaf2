#include "invoice/render/QtFont.h"

#include <algorithm>
#include <cmath>

namespace invoice {

namespace {

constexpr int TwipsPerPoint = 20;

} // namespace

QFont ToQFont(const FontSpec& font, double pixelsPerTwip) {
  QFont qtFont(font.name);
  qtFont.setPixelSize(
      std::max(1, static_cast<int>(std::lround(font.size * TwipsPerPoint * pixelsPerTwip))));
  qtFont.setItalic(font.italic);
  qtFont.setUnderline(font.underline);
  qtFont.setStrikeOut(font.strikethrough);
  // The weight is copied last and wins over the bold switch, but a layout file that only turns
  // bold on or off leaves the weight at its default, so the switch moves it across the bold line.
  int weight = std::clamp(font.weight, 100, 900);
  weight = font.bold ? std::max(weight, 700) : std::min(weight, 400);
  qtFont.setWeight(static_cast<QFont::Weight>(weight));
  return qtFont;
}

} // namespace invoice
