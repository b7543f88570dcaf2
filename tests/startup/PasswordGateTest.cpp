#include "startup/PasswordGate.h"
#include "FakePasswordEntry.h"
#include "support/FakeDialogs.h"

#include <gtest/gtest.h>

using namespace startup;

TEST(PasswordGate, ComparesEntriesExactly) {
  struct Case {
    const char* stored;
    QStringList entries;
    bool passes;
    int keypadShowings;
  } const cases[] = {
      {"1234", {QStringLiteral("1234")}, true, 1},
      {"1234", {QStringLiteral("1111"), QStringLiteral("1234")}, true, 2},
      {"1234", {QStringLiteral("1111"), QStringLiteral("2222"), QStringLiteral("3333")}, false, 3},
      {"1234",
       {QStringLiteral("1111"), QStringLiteral("2222"), QStringLiteral("3333"),
        QStringLiteral("1234")},
       false,
       3},
      {"abc", {QStringLiteral("ABC"), QStringLiteral("abc ")}, false, 3},
      {"1234", {QStringLiteral("12345"), QStringLiteral("123")}, false, 3},
      {"", {QString()}, true, 1},
      {"1234", {}, false, 3}, // an empty entry never matches a set password
  };
  for (const Case& c : cases) {
    testing_support::FakeDialogs dialogs;
    startup_test::FakePasswordEntry keypad;
    keypad.keypadEntries = c.entries;
    EXPECT_EQ(PasswordGate(QString::fromUtf8(c.stored), false, dialogs, keypad).run(), c.passes)
        << c.stored << " " << c.entries.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(keypad.keypadShowings, c.keypadShowings);
    const int wrongEntries = c.keypadShowings - (c.passes ? 1 : 0);
    ASSERT_EQ(static_cast<int>(dialogs.shown.size()), wrongEntries);
    for (const auto& shown : dialogs.shown) {
      EXPECT_EQ(shown.kind, services::MessageKind::Exclamation);
      EXPECT_EQ(shown.prompt, QStringLiteral("Clave de administración INCORRECTA."));
    }
  }
}

TEST(PasswordGate, SpeaksPortugueseInPortugueseMode) {
  testing_support::FakeDialogs dialogs;
  startup_test::FakePasswordEntry keypad;
  keypad.keypadEntries = {QStringLiteral("0")};
  EXPECT_FALSE(PasswordGate(QStringLiteral("1"), true, dialogs, keypad).run());
  EXPECT_EQ(keypad.lastKeypadCaption, QStringLiteral("Chave de administração"));
  EXPECT_EQ(keypad.lastKeypadPrompt, QStringLiteral("Indique a chave de administração:"));
  EXPECT_EQ(dialogs.shown.front().prompt, QStringLiteral("Chave de administração INCORRECTA."));

  testing_support::FakeDialogs spanish;
  startup_test::FakePasswordEntry spanishKeypad;
  spanishKeypad.keypadEntries = {QStringLiteral("1")};
  EXPECT_TRUE(PasswordGate(QStringLiteral("1"), false, spanish, spanishKeypad).run());
  EXPECT_EQ(spanishKeypad.lastKeypadCaption, QStringLiteral("Clave de administración"));
  EXPECT_EQ(spanishKeypad.lastKeypadPrompt, QStringLiteral("Indique la clave de administración:"));
}
