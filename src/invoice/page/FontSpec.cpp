#include "invoice/page/FontSpec.h"

namespace invoice {

void CopyFont(FontSpec& target, const FontSpec& source) {
  // Every attribute is a plain value here: weight and bold are kept apart, so no order matters.
  target = source;
}

} // namespace invoice
