#include "services/text/TextPadding.h"

#include <gtest/gtest.h>

using namespace services;

TEST(TextPadding, PadTextFillsAndCuts) {
  struct Case {
    const char* text;
    int width;
    TextAlignment alignment;
    const char* pad;
    const char* expected;
  } const cases[] = {
      {"ab", 5, TextAlignment::Centre, "*", "**ab*"},
      {"ab", 5, TextAlignment::Left, "*", "ab***"},
      {"ab", 5, TextAlignment::Right, "*", "***ab"},
      {"abcdef", 3, TextAlignment::Left, "*", "abc"},
      {"ab", 5, TextAlignment::Left, "xy", "abxyxy"},
  };
  for (const Case& c : cases) {
    const QString expected = QString::fromUtf8(c.expected);
    EXPECT_EQ(PadText(QString::fromUtf8(c.text), c.width, c.alignment, QString::fromUtf8(c.pad)),
              expected)
        << c.text << " " << static_cast<int>(c.alignment);
    // The number the point-of-sale product uses for the alignment gives the same text.
    EXPECT_EQ(PadText(QString::fromUtf8(c.text), c.width, static_cast<int>(c.alignment),
                      QString::fromUtf8(c.pad)),
              expected);
  }
  // A number that is no alignment pads nothing; a text already too long is still cut.
  EXPECT_EQ(PadText(QStringLiteral("ab"), 5, 7, QStringLiteral("*")), QString());
  EXPECT_EQ(PadText(QStringLiteral("abcdef"), 3, 7, QStringLiteral("*")), QStringLiteral("abc"));
}

TEST(TextPadding, FitTextChangesTheCallersText) {
  QString text = QStringLiteral("abc");
  EXPECT_EQ(FitText(text, 6, 2), QStringLiteral("  abc "));
  EXPECT_EQ(text, QStringLiteral("  abc "));
  QString longer = QStringLiteral("abcdef");
  EXPECT_EQ(FitText(longer, 3.4, 0), QStringLiteral("abc"));
  QString right = QStringLiteral("7");
  EXPECT_EQ(FitText(right, 3, 1), QStringLiteral("  7"));
  QString centred = QStringLiteral("ab");
  EXPECT_EQ(FitText(centred, 5, TextAlignment::Centre), QStringLiteral(" ab  "));
}
