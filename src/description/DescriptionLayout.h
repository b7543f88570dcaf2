#pragma once

#include "services/RunSettings.h"

namespace description {

// Which enlarged layouts a screen takes: the first from 1024 × 768 pixels, the second in addition
// from 1280 × 900. Below that, or when the point-of-sale program passed no usable size, the
// design layout stays.
struct DescriptionLayout {
  bool enlarged = false;
  bool enlargedMore = false;

  static DescriptionLayout forScreen(int width, int height);
  static DescriptionLayout forRun(const services::RunSettings& run);
  // The side of a keyboard key, in pixels, for this layout.
  int keySize() const;
};

} // namespace description
