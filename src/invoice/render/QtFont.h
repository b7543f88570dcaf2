#pragma once

#include "invoice/page/FontSpec.h"

#include <QFont>

namespace invoice {

// The Qt font of a page element, sized in device pixels for `pixelsPerTwip` (1 when the painter
// draws in twips). Screen and paper both take their fonts from here, so they cannot disagree.
QFont ToQFont(const FontSpec& font, double pixelsPerTwip = 1.0);

} // namespace invoice
