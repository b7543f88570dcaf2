#include "invoice/render/PrintInColumn.h"
#include "invoice/page/FontSpec.h"
#include "invoice/render/ColumnDevice.h"

#include <gtest/gtest.h>

using namespace invoice;

namespace {

// Every character is 100 twips wide.
class FixedWidthDevice : public ColumnDevice {
 public:
  double x = 1000;
  QString printed;
  double printedAt = 0;

  double currentX() const override { return x; }
  void setCurrentX(double value) override { x = value; }
  double textWidth(const QString& text) const override { return 100.0 * text.size(); }
  void print(const QString& text) override {
    printed = text;
    printedAt = x;
    x += textWidth(text);
  }
};

} // namespace

TEST(PrintInColumn, PlacesAndCutsByAlignment) {
  struct Case {
    QVariant value;
    int alignment;
    int type;
    const char* printed;
    double at;
  } const cases[] = {
      {QStringLiteral("abc"), 0, 200, "abc", 1000},
      {QStringLiteral("abc"), 1, 200, "abc", 1300},
      {QStringLiteral("abc"), 2, 200, "abc", 1150},
      {QStringLiteral("abcdefgh"), 0, 200, "abcde", 1000}, // fits only below the width
      {QStringLiteral("abcdefgh"), 1, 200, "defgh", 1100},
      {QStringLiteral("ab\r\ncd"), 0, 200, "ab", 1000},
      {QVariant(), 1, 5, "", 1600},
      {QStringLiteral("ab"), 3, 200, "ab", 1000}, // texts to the left
      {QStringLiteral("ab"), 3, 7, "ab", 1200},   // dates centred
      {QStringLiteral("12"), 3, 6, "12", 1400},   // amounts to the right
  };
  for (const Case& c : cases) {
    FixedWidthDevice device;
    PrintInColumn(device, c.value, c.alignment, 600, c.type);
    EXPECT_EQ(device.printed, QString::fromUtf8(c.printed)) << c.alignment << " " << c.type;
    EXPECT_DOUBLE_EQ(device.printedAt, c.at) << c.printed;
    EXPECT_DOUBLE_EQ(device.x, 1600); // the next column starts at the right edge
  }
}

TEST(FontSpec, CopyFontCopiesEveryAttribute) {
  FontSpec source;
  source.name = QStringLiteral("Courier New");
  source.size = 12;
  source.bold = true;
  source.charset = 238;
  source.italic = true;
  source.strikethrough = true;
  source.underline = true;
  source.weight = 700;
  FontSpec target;
  CopyFont(target, source);
  EXPECT_EQ(target, source);
}
