#include "services/text/TextFields.h"
#include "support/FakeDialogs.h"

#include <gtest/gtest.h>

using namespace services;

TEST(TextFields, GetFieldFollowsTheFieldRules) {
  struct Case {
    int index;
    const char* text;
    const char* separator;
    const char* expected;
  } const cases[] = {
      {0, "abc", "|", "abc"},    {2, "a|b", "|", ""},    {1, "a||c", "|", ""},
      {2, "a||c", "|", "c"},     {0, "", "|", ""},       {3, "a|b", "|", ""},
      {1, "a::b::c", "::", "b"}, {1, "aXbxc", "x", "c"}, {0, "|x", "|", ""},
      {-1, "a|b", "|", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetField(c.index, QString::fromUtf8(c.text), QString::fromUtf8(c.separator)),
              QString::fromUtf8(c.expected))
        << c.index << " of " << c.text;
  }
}

TEST(TextFields, CountsNonOverlappingSeparators) {
  EXPECT_EQ(CountFields(QStringLiteral("a|b|c")), 2);
  EXPECT_EQ(CountFields(QString()), 0);
  EXPECT_EQ(CountSeparators(QStringLiteral("aaaa"), QStringLiteral("aa")), 2);
  EXPECT_EQ(CountSeparators(QStringLiteral("aaa"), QStringLiteral("aa")), 1);
}

TEST(TextFields, ReplaceListWorksPairAfterPairWithoutRescanning) {
  EXPECT_EQ(ReplaceList(QStringLiteral("a|b"), QStringLiteral("b|c"), QStringLiteral("ab")),
            QStringLiteral("cc"));
  EXPECT_EQ(ReplaceList(QStringLiteral("a"), QStringLiteral("aa"), QStringLiteral("aXa")),
            QStringLiteral("aaXaa"));
  EXPECT_EQ(ReplaceList(QStringLiteral(",|."), QStringLiteral(".|."), QStringLiteral("1,5")),
            QStringLiteral("1.5"));
}

TEST(TextFields, ReplaceListWithMismatchedListsReportsAndChangesNothing) {
  testing_support::FakeDialogs dialogs;
  EXPECT_EQ(
      ReplaceList(QStringLiteral("a|b"), QStringLiteral("x"), QStringLiteral("abc"), &dialogs),
      QStringLiteral("abc"));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, MessageKind::Exclamation);
  EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Reemplazando..."));
  EXPECT_EQ(dialogs.shown[0].prompt,
            QStringLiteral("Error en los parámetros de la función Replace: 'a|b' y 'x'"));
}

TEST(TextFields, QuotesAndSignatureMarks) {
  EXPECT_EQ(RemoveQuotes(QStringLiteral("O'Donnell's")), QStringLiteral("ODonnells"));
  const QString signature = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef");
  EXPECT_EQ(SignatureMark(signature, QStringLiteral("1|11|21|31")), QStringLiteral("AKUe"));
  EXPECT_EQ(SignatureMark(QStringLiteral("abc"), QStringLiteral("1|11")), QStringLiteral("a"));
}
