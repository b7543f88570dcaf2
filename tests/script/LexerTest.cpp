// The lexer on its own: what the parser is handed.

#include "script/Lexer.h"
#include "script/Keyword.h"

#include <gtest/gtest.h>

namespace script::test {
namespace {

TEST(LexerTest, OutlivesATemporarySource) {
  // The text is built in the call and gone before tokenize() reads it.
  Lexer lexer(QStringLiteral("total = ") + QString::number(12) + QStringLiteral(" ' twelve"), 2024);
  const std::vector<Token> tokens = lexer.tokenize();
  ASSERT_EQ(tokens.size(), 4u);
  EXPECT_EQ(tokens[0].original, QStringLiteral("total"));
  EXPECT_EQ(tokens[2].literal.integral(), 12);
  EXPECT_EQ(tokens[3].type, Token::Type::End);
}

TEST(LexerTest, KnowsEveryKeywordAndNoOtherWord) {
  const struct {
    const char* word;
    Keyword keyword;
  } cases[] = {
      {"and", Keyword::And},        {"xor", Keyword::Xor},           {"elseif", Keyword::ElseIf},
      {"redim", Keyword::ReDim},    {"function", Keyword::Function}, {"nothing", Keyword::Nothing},
      {"an", Keyword::None},        {"xorr", Keyword::None},         {"elsif", Keyword::None},
      {"step", Keyword::None},      {"preserve", Keyword::None},     {"a", Keyword::None},
      {"functions", Keyword::None}, {"\u00e9nd", Keyword::None},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(keywordFromLower(QString::fromUtf8(c.word)), c.keyword) << c.word;
  }
  for (int k = static_cast<int>(Keyword::And); k <= static_cast<int>(Keyword::Xor); ++k) {
    const auto keyword = static_cast<Keyword>(k);
    EXPECT_EQ(keywordFromLower(keywordName(keyword).toLower()), keyword)
        << keywordName(keyword).toStdString();
  }
}

} // namespace
} // namespace script::test
