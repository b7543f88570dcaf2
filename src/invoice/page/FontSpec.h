#pragma once

#include <QString>

namespace invoice {

// The font attributes a page element carries, independent of any painting toolkit.
struct FontSpec {
  QString name = QStringLiteral("Arial");
  double size = 8.25;
  bool bold = false;
  int charset = 0;
  bool italic = false;
  bool strikethrough = false;
  bool underline = false;
  int weight = 400;

  bool operator==(const FontSpec&) const = default;
};

// Copies name, size, bold, character set, italic, strikethrough, underline and weight.
void CopyFont(FontSpec& target, const FontSpec& source);

} // namespace invoice
