/*
 * Checks how PrintInColumn places one value in a column of a ColumnDevice. Each case starts a fake
 * device at x = 1000, prints into a column 600 wide, then reads back the text printed, where it
 * began and where x was left. Fixed character widths make positions easy to trace. Varying widths
 * check the cut against a drop-one-character-at-a-time reference and count how many characters
 * were measured. IsFigure and CopyFont are checked against tables of inputs.
 */
#include "invoice/render/PrintInColumn.h"
#include "invoice/page/FontSpec.h"
#include "invoice/render/ColumnDevice.h"
#include "invoice/render/PrintInColumn.h"
#include "invoice/render/TextFitting.h"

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
  // Records only the last text and where it began, then advances x by its width, so PrintInColumn
  // itself must put x back at the right edge.
  void print(const QString& text) override {
    printed = text;
    printedAt = x;
    x += textWidth(text);
  }
};

} // namespace

TEST(PrintInColumn, PlacesAndCutsByAlignment) {
  // Alignment 0 is left, 1 right and 2 centred. "abc" is 300 wide, so right gives 1600 - 300 =
  // 1300 and centred gives 1000 + (600 - 300) / 2 = 1150. "abcdefgh" is 800 wide, and six
  // characters make exactly 600, which is not below the width, so five remain. Alignment 3 picks
  // by type: type 200 goes left, type 7 is centred at 1200 and type 6 goes right at 1600 - 200 =
  // 1400. A null value prints nothing at the right edge.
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
    // A new device per case keeps x and the record from carrying over between cases.
    FixedWidthDevice device;
    PrintInColumn(device, c.value, c.alignment, 600, c.type);
    EXPECT_EQ(device.printed, QString::fromUtf8(c.printed)) << c.alignment << " " << c.type;
    EXPECT_DOUBLE_EQ(device.printedAt, c.at) << c.printed;
    EXPECT_DOUBLE_EQ(device.x, 1600); // the next column starts at the right edge
  }
}

namespace {

// Characters of different widths, and a count of what was measured.
class VaryingWidthDevice : public FixedWidthDevice {
 public:
  // Mutable because textWidth is const; it sums the length of every text that gets measured.
  mutable qint64 measuredCharacters = 0;
  double textWidth(const QString& text) const override {
    measuredCharacters += text.size();
    double width = 0;
    for (const QChar c : text) {
      // Widths run from 40 to 100, set by the code unit modulo 7, so 'x' (code 120) is 50 wide.
      // Each half of a surrogate pair is measured on its own.
      width += 40 + 10 * (c.unicode() % 7);
    }
    return width;
  }
};

} // namespace

TEST(PrintInColumn, KeepsWhatDroppingOneCharacterAtATimeWouldKeep) {
  const QString emoji = QString::fromUtf8("\U0001F600");
  const QString texts[] = {QStringLiteral("Libreta A5 cuadriculada de tapa dura"),
                           QString(300, QLatin1Char('m')) + QStringLiteral("fin"),
                           QStringLiteral("inicio") + QString(300, QLatin1Char('i')),
                           emoji.repeated(40), QStringLiteral("ab")};
  for (const QString& text : texts) {
    for (const double width : {0.0, 1.0, 95.0, 600.0, 1234.0, 5000.0, 100000.0}) {
      for (const int alignment : {0, 1}) {
        VaryingWidthDevice device;
        QString expected = text;
        // The reference cut drops characters from the front for right alignment and from the back
        // otherwise, until the rest is strictly narrower than the column. Width 0 leaves nothing.
        while (!expected.isEmpty() && device.textWidth(expected) >= width) {
          if (alignment == 1) {
            expected.remove(0, 1);
          } else {
            expected.chop(1);
          }
        }
        // A character outside the basic plane is two halves that stay together.
        if (alignment == 1 && !expected.isEmpty() && expected.front().isLowSurrogate()) {
          expected.remove(0, 1);
        } else if (alignment == 0 && !expected.isEmpty() && expected.back().isHighSurrogate()) {
          expected.chop(1);
        }
        PrintInColumn(device, text, alignment, width, 200);
        EXPECT_EQ(device.printed, expected)
            << text.left(10).toStdString() << " " << width << " " << alignment;
      }
    }
  }
}

TEST(PrintInColumn, ALongTextIsMeasuredAboutAsFarAsItFits) {
  for (const int alignment : {0, 1, 2}) {
    VaryingWidthDevice device;
    // Each 'x' is 50 wide, so 59 characters (2950) fit below 3000, while 60 make exactly 3000 and
    // do not.
    PrintInColumn(device, QString(20000, QLatin1Char('x')), alignment, 3000, 200);
    EXPECT_LT(device.printed.size(), 100);
    // Dropping a character at a time measures the text twenty thousand times over.
    EXPECT_LT(device.measuredCharacters, 20000) << alignment;
  }
}

TEST(PrintInColumn, AFigurePrintedWholeOverflowsItsColumnInsteadOfLosingDigits) {
  struct Case {
    int alignment;
    double at;
  } const cases[] = {{1, 1600 - 1100}, {0, 1000}, {2, 1000 + (600 - 1100) / 2}};
  for (const Case& c : cases) {
    FixedWidthDevice device;
    PrintInColumn(device, QStringLiteral("10.203,0300"), c.alignment, 600, 6,
                  ColumnOverflow::PrintWhole);
    EXPECT_EQ(device.printed, QStringLiteral("10.203,0300")) << c.alignment;
    EXPECT_DOUBLE_EQ(device.printedAt, c.at) << c.alignment;
    EXPECT_DOUBLE_EQ(device.x, 1600);
  }
}

TEST(TextFitting, FiguresAreNumbersWhateverTheirSeparatorsSignAndCurrency) {
  struct Case {
    const char* text;
    bool figure;
  } const cases[] = {{"10.203,0300", true},
                     {"-1.000.000,00", true},
                     {"1\u00a0000\u00a0000,00", true},
                     {"21 %", true},
                     {"12,50 \u20ac", true},
                     {"(3,00)", true},
                     {"", false},
                     {"., -", false},
                     {"Mesa 4", false},
                     {"01/02/2024", false},
                     {"ART00001", false},
                     {"1234567890123456789012345678901234567890123", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsFigure(QString::fromUtf8(c.text)), c.figure) << c.text;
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
  // Equality compares whole FontSpec values, so any of the eight set attributes that CopyFont
  // skipped would fail here.
  EXPECT_EQ(target, source);
}
