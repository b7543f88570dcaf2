/*
 * Chooses the form's enlarged layouts from the run's screen size, and derives the keyboard key
 * side from them.
 */
#include "description/DescriptionLayout.h"

#include <climits>

namespace description {

DescriptionLayout DescriptionLayout::forScreen(int width, int height) {
  DescriptionLayout layout;
  layout.enlarged = width >= 1024 && height >= 768;
  // For example, 1280 × 800 is enlarged but not enlargedMore, since 800 < 900, which gives
  // 62-pixel keys.
  layout.enlargedMore = layout.enlarged && width >= 1280 && height >= 900;
  return layout;
}

DescriptionLayout DescriptionLayout::forRun(const services::RunSettings& run) {
  const auto width = services::wholeNumber(run.screenWidth);
  const auto height = services::wholeNumber(run.screenHeight);
  // A size that cannot be parsed or does not fit an int keeps the design layout, so keys stay 52
  // pixels.
  if (!width || !height || *width > INT_MAX || *height > INT_MAX) {
    return {};
  }
  return forScreen(static_cast<int>(*width), static_cast<int>(*height));
}

int DescriptionLayout::keySize() const {
  if (enlargedMore) {
    return 72;
  }
  return enlarged ? 62 : 52;
}

} // namespace description
