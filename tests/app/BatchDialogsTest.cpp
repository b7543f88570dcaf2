#include "app/BatchDialogs.h"

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace {

std::string readAll(std::FILE* file) {
  std::rewind(file);
  std::string text;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
    text += static_cast<char>(c);
  }
  return text;
}

} // namespace

TEST(BatchDialogs, OneLinePerExchangeAndAnswersInOrder) {
  std::FILE* input = std::tmpfile();
  std::FILE* errors = std::tmpfile();
  std::fputs("1111\r\n\n2222", input);
  std::rewind(input);
  app::BatchDialogs dialogs({QStringLiteral("Si")}, input, errors);

  dialogs.message(services::MessageKind::Critical, QStringLiteral("Título"),
                  QStringLiteral("línea 1\r\nlínea 2"));
  EXPECT_TRUE(dialogs.question(QStringLiteral("T"), QStringLiteral("¿Seguro?")));
  EXPECT_FALSE(dialogs.question(QStringLiteral("T"), QStringLiteral("¿Otra?")));
  EXPECT_EQ(dialogs.passwordKeypad(QStringLiteral("C"), QStringLiteral("P")),
            QStringLiteral("1111"));
  EXPECT_EQ(dialogs.passwordKeypad(QStringLiteral("C"), QStringLiteral("P")), QString());
  EXPECT_EQ(dialogs.passwordKeypad(QStringLiteral("C"), QStringLiteral("P")),
            QStringLiteral("2222"));
  EXPECT_EQ(dialogs.passwordKeypad(QStringLiteral("C"), QStringLiteral("P")), QString()); // end

  EXPECT_EQ(readAll(errors), "critical | Título | línea 1 línea 2\n"
                             "question | T | ¿Seguro? | Si\n"
                             "question | T | ¿Otra? | No\n"
                             "keypad | C | P\nkeypad | C | P\nkeypad | C | P\nkeypad | C | P\n");
  std::fclose(input);
  std::fclose(errors);
}
