#include "invoice/FontSpec.h"

namespace invoice {

void CopyFont(FontSpec& target, const FontSpec& source) {
  target.name = source.name;
  target.size = source.size;
  target.bold = source.bold;
  target.charset = source.charset;
  target.italic = source.italic;
  target.strikethrough = source.strikethrough;
  target.underline = source.underline;
  target.weight = source.weight;
}

} // namespace invoice
