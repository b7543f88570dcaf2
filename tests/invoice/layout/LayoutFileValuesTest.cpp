/*
 * Tests the conversions that turn script values into layout numbers, truth values, whole numbers
 * in a range, twips, font sizes and colours. Each test is a table of input and expected result,
 * where nullopt means the conversion must fail; the Value helper also checks that every failure
 * carries a non-empty reason.
 */
#include "invoice/layout/LayoutFileValues.h"

#include <gtest/gtest.h>

#include <optional>

using namespace invoice;

namespace {

// Spanish uses a comma as the decimal separator, so "1,5" in these tables reads as 1.5.
const QLocale Spain(QLocale::Spanish, QLocale::Spain);

// nullopt: the conversion must refuse the text with a reason.
template <typename T, typename E> std::optional<T> Value(const std::expected<T, E>& result) {
  // Checked here so that every nullopt case also proves the error text is not empty.
  if (!result) {
    EXPECT_FALSE(result.error().isEmpty());
    return std::nullopt;
  }
  return *result;
}

} // namespace

// &H and &O read hexadecimal and octal in either case. &HFFFFFFFF gives -1, so eight hex digits
// are taken as a signed 32-bit value, while nine digits, a bare prefix or bad digits are refused.
TEST(LayoutFileValues, NumbersReadInTheShopsLocaleOrAsHexAndOctal) {
  const struct {
    const char* text;
    std::optional<double> number;
  } cases[] = {
      {"1,5", 1.5},           {" 300 ", 300},
      {"-12", -12},           {"&HFF", 255},
      {"&h10", 16},           {"&O17", 15},
      {"&HFFFFFFFF", -1},     {"&H100000000", std::nullopt},
      {"&H", std::nullopt},   {"&HZZ", std::nullopt},
      {"doce", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Value(LayoutNumber(QString::fromUtf8(c.text), Spain)), c.number) << c.text;
  }
}

// In the table only True and TRUE read as true; numbers are accepted, yet -1 and &H1 both read as
// false, and other words or empty text are refused.
TEST(LayoutFileValues, TruthIsTrueFalseOrANumberThatReadsFalse) {
  const struct {
    const char* text;
    std::optional<bool> truth;
  } cases[] = {
      {"True", true},
      {"TRUE", true},
      {"false", false},
      {"-1", false},
      {"0", false},
      {"&H1", false},
      {"verdadero", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Value(LayoutTruth(QString::fromUtf8(c.text), Spain)), c.truth) << c.text;
  }
}

// Halves round to the even neighbour: 2,5 to 2, 3,5 to 4, -2,5 to -2. The range is checked after
// rounding, so 10,4 becomes 10 and passes while 10,6 becomes 11 and is refused against the bounds
// -10 to 10.
TEST(LayoutFileValues, WholeNumbersRoundHalfToEvenAndKeepTheirRange) {
  const struct {
    const char* text;
    std::optional<qint64> number;
  } cases[] = {
      {"2,5", 2},          {"3,5", 4}, {"-2,5", -2},           {"10,4", 10},
      {"-10", -10},        {"0", 0},   {"10,6", std::nullopt}, {"-11", std::nullopt},
      {"x", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Value(LayoutWholeNumber(QString::fromUtf8(c.text), Spain, -10, 10)), c.number)
        << c.text;
  }
}

// 120,5 rounds down to 120 and 121,5 up to 122 by the same half-to-even rule. allowNegative
// separates positions from sizes, and a very large value such as 1e12 is refused even where
// negatives are allowed.
TEST(LayoutFileValues, TwipsRoundToWholeTwipsAndSizesAreNeverNegative) {
  const struct {
    const char* text;
    bool allowNegative;
    std::optional<int> twips;
  } cases[] = {
      {"120", false, 120},           {"120,5", false, 120},
      {"121,5", false, 122},         {"-60", true, -60},
      {"-60", false, std::nullopt},  {"1e12", true, std::nullopt},
      {"ancho", true, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Value(LayoutTwips(QString::fromUtf8(c.text), Spain, c.allowNegative)), c.twips)
        << c.text << (c.allowNegative ? " (position)" : " (size)");
  }
}

// The accepted range is above 0 up to 2160 inclusive: 2160 passes, while 2161, 0 and -8 do not.
TEST(LayoutFileValues, FontSizesLieAboveZeroAndWithinWhatAPrinterTakes) {
  const struct {
    const char* text;
    std::optional<double> size;
  } cases[] = {
      {"8,25", 8.25},       {"2160", 2160},         {"0", std::nullopt},
      {"-8", std::nullopt}, {"2161", std::nullopt}, {"grande", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Value(LayoutFontSize(QString::fromUtf8(c.text), Spain)), c.size) << c.text;
  }
}

// The low byte is red and the third byte blue, so 0x0000FF is red and 0xFF0000 blue. A value with
// the top bit set names a system colour; an index with no entry, or a plain value above 0xFFFFFF,
// is refused.
TEST(LayoutFileValues, WindowsColoursAreBlueGreenRedOrASystemColour) {
  const struct {
    qint64 value;
    std::optional<QColor> color;
  } cases[] = {
      {0x0000FF, QColor(255, 0, 0)},
      {0xFF0000, QColor(0, 0, 255)},
      {0x00FF00, QColor(0, 255, 0)},
      {0x80000005, QColor(255, 255, 255)},  // the window background
      {0x80000008, QColor(0, 0, 0)},        // the window text
      {-2147483643, QColor(255, 255, 255)}, // the same, as a script's negative long
      {0x1000000, std::nullopt},
      {0x80000019, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Value(ColorFromWindowsValue(c.value)), c.color) << std::hex << c.value;
  }
}
