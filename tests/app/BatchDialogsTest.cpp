#include "app/BatchDialogs.h"
#include "app/BatchPasswordEntry.h"
#include "app/ErrorLines.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace {

// Rewinds first, because writing leaves the position at the end, then reads byte by byte until EOF
// so that UTF-8 bytes come back unchanged.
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
  // The input is a CRLF line, an empty line, and 2222 with no final newline, so the keypad gives
  // 1111, an empty string, 2222, and then an empty string at end of input.
  std::fputs("1111\r\n\n2222", input);
  std::rewind(input);
  // Only one answer is listed, so the second question is answered No, as the expected output
  // shows.
  app::BatchDialogs dialogs({QStringLiteral("Si")}, errors);
  app::BatchPasswordEntry keypad(input, errors);

  dialogs.message(services::MessageKind::Critical, QStringLiteral("Título"),
                  QStringLiteral("línea 1\r\nlínea 2"));
  EXPECT_TRUE(dialogs.question(QStringLiteral("T"), QStringLiteral("¿Seguro?")));
  EXPECT_FALSE(dialogs.question(QStringLiteral("T"), QStringLiteral("¿Otra?")));
  EXPECT_EQ(keypad.enterPassword(QStringLiteral("C"), QStringLiteral("P")), QStringLiteral("1111"));
  EXPECT_EQ(keypad.enterPassword(QStringLiteral("C"), QStringLiteral("P")), QString());
  EXPECT_EQ(keypad.enterPassword(QStringLiteral("C"), QStringLiteral("P")), QStringLiteral("2222"));
  EXPECT_EQ(keypad.enterPassword(QStringLiteral("C"), QStringLiteral("P")), QString()); // end

  // The CRLF inside the message becomes one space, and each question line ends with its answer.
  // Keypad lines carry the title and prompt but not the typed password.
  EXPECT_EQ(readAll(errors), "critical | Título | línea 1 línea 2\n"
                             "question | T | ¿Seguro? | Si\n"
                             "question | T | ¿Otra? | No\n"
                             "keypad | C | P\nkeypad | C | P\nkeypad | C | P\nkeypad | C | P\n");
  std::fclose(input);
  std::fclose(errors);
}

// A text that breaks its line for some reader would let it forge a line of its own.
TEST(BatchDialogs, NothingInsideAFieldBreaksTheLine) {
  // Line feed, carriage return, vertical tab, form feed, the three separator controls, NEL, and
  // the Unicode line and paragraph separators.
  const char16_t breaks[] = {u'\n', u'\r', u'\v', u'\f', 0x1C, 0x1D, 0x1E, 0x85, 0x2028, 0x2029};
  for (const char16_t c : breaks) {
    const QString forged = QStringLiteral("x") + QChar(c) + QStringLiteral("critical | y | z");
    const QString line = QString::fromUtf8(
        app::BatchDialogs::formatLine({QStringLiteral("information"), forged, forged}));
    // Each break becomes a single space, so the forged 'critical' stays inside its field.
    EXPECT_EQ(line, QStringLiteral("information | x critical | y | z | x critical | y | z\n"))
        << static_cast<int>(c);
  }
}

// The anchored pattern demands that standard error hold exactly one fatal line, with the
// exception's CRLF folded into a space.
TEST(BatchDialogsDeathTest, AnUncaughtFailureEndsWithOneFormattedLine) {
  EXPECT_DEATH(
      {
        app::InstallTerminateHandler();
        std::thread([] { throw std::runtime_error("sin memoria\r\nen la caja"); }).join();
      },
      "^fatal \\| CAJORA A4A5 \\| terminate called after throwing an exception: sin memoria en la "
      "caja\n$");
}
