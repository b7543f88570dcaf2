// Reading layout file bytes the way the application does.

#include "TestEngine.h"

#include "script/SourceText.h"

#include <gtest/gtest.h>

namespace script::test {
namespace {

TEST(SourceTextTest, DecodesUtf8AndNotepadWindows1252) {
  // "Año €" in UTF-8, with and without a BOM, and in Windows-1252.
  EXPECT_EQ(SourceText::fromBytes(QByteArray("A\xC3\xB1o \xE2\x82\xAC")), QStringLiteral(u"Año €"));
  EXPECT_EQ(SourceText::fromBytes(QByteArray("\xEF\xBB\xBF"
                                             "A\xC3\xB1o")),
            QStringLiteral(u"Año"));
  EXPECT_EQ(SourceText::fromBytes(QByteArray("A\xF1o \x80")), QStringLiteral(u"Año €"));
}

TEST(SourceTextTest, JoinsLinesWithCrLf) {
  EXPECT_EQ(SourceText::fromBytes(QByteArray("a\nb\r\nc\rd")), QStringLiteral("a\r\nb\r\nc\r\nd"));
}

TEST(SourceTextTest, DecodedFileRuns) {
  Engine engine = makeEngine();
  ASSERT_TRUE(engine.addCode(SourceText::fromBytes(QByteArray("x = \"Se\xF1or\"\ny = Len(x)"))));
  EXPECT_EQ(typed(engine, QStringLiteral("x & y")), QStringLiteral(u"String:Señor5"));
}

} // namespace
} // namespace script::test
