// The lexer on its own: what the parser is handed.

#include "script/Lexer.h"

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

} // namespace
} // namespace script::test
