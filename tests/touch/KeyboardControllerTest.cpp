#include "touch/KeyboardController.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace touch;

namespace {

QString PortugueseEnye(const QString& text) {
  if (text == QStringLiteral("Ñ")) {
    return QStringLiteral("Ç");
  }
  return text == QStringLiteral("ñ") ? QStringLiteral("ç") : text;
}

} // namespace

TEST(KeyboardController, EveryKeyOfTheBoardTypesItsCharacterInEachCase) {
  const QList<KeyboardKey>& keys = KeyboardCharacterKeys();
  QSet<QString> names;
  for (const KeyboardKey& key : keys) {
    names.insert(key.name);
  }
  EXPECT_EQ(names.size(), keys.size()); // no key twice
  EXPECT_EQ(keys.size(), 10 + 26 + 2 + 13);

  struct Case {
    const char* key;
    bool capitals;
    const char* typed;
  };
  const Case cases[] = {
      {"cmdA", true, "A"},        {"cmdA", false, "a"},    {"cmdZ", false, "z"},
      {"cmdÑ", true, "Ñ"},        {"cmdÑ", false, "ñ"},    {"cmdPrimero", true, "º"},
      {"cmdPrimero", false, "ª"}, {"cmd0", false, "0"},    {"cmd9", true, "9"},
      {"cmdEspacio", true, " "},  {"cmdComa", false, ","}, {"cmdPunto", true, "."},
      {"cmdGuion", true, "-"},    {"cmdIgu", true, "="},   {"cmdSla", true, "/"},
      {"cmdTan", true, "%"},      {"cmdAlm", true, "#"},   {"cmdAmp", true, "&"},
      {"cmdAP", true, "("},       {"cmdCP", false, ")"},   {"cmdArr", true, "@"},
      {"cmdDol", false, "$"},
  };
  for (const Case& c : cases) {
    KeyboardController keyboard;
    keyboard.setCapitals(c.capitals);
    EXPECT_EQ(keyboard.press(QString::fromUtf8(c.key), QStringLiteral("x")),
              QStringLiteral("x") + QString::fromUtf8(c.typed))
        << c.key << " capitals " << c.capitals;
  }
}

TEST(KeyboardController, ShiftSwitchesTheLetterCaptionsAndTwiceComesBack) {
  KeyboardController keyboard;
  EXPECT_TRUE(keyboard.capitals());
  EXPECT_EQ(keyboard.press(ShiftKeyName, QStringLiteral("ab")), QStringLiteral("ab"));
  EXPECT_FALSE(keyboard.capitals());
  EXPECT_EQ(keyboard.caption(QStringLiteral("cmdQ")), QStringLiteral("q"));
  EXPECT_EQ(keyboard.caption(QStringLiteral("cmdPrimero")), QStringLiteral("ª"));
  EXPECT_EQ(keyboard.caption(QStringLiteral("cmd7")), QStringLiteral("7"));
  keyboard.shift();
  EXPECT_EQ(keyboard.caption(QStringLiteral("cmdQ")), QStringLiteral("Q"));
  EXPECT_EQ(keyboard.caption(QStringLiteral("cmdPrimero")), QStringLiteral("º"));
}

TEST(KeyboardController, DeleteRemovesTheLastCharacterAndLeavesAnEmptyBoxEmpty) {
  KeyboardController keyboard;
  EXPECT_EQ(keyboard.press(DeleteKeyName, QStringLiteral("Añ")), QStringLiteral("A"));
  const QString empty = keyboard.press(DeleteKeyName, QString());
  EXPECT_EQ(empty, QString());
  EXPECT_EQ(keyboard.press(QStringLiteral("cmdB"), empty), QStringLiteral("B"));
}

TEST(KeyboardController, TheEnyeKeyGoesThroughTheFormsTranslation) {
  KeyboardController keyboard(PortugueseEnye);
  EXPECT_EQ(keyboard.press(QStringLiteral("cmdÑ"), QString()), QStringLiteral("Ç"));
  EXPECT_EQ(keyboard.caption(QStringLiteral("cmdÑ")), QStringLiteral("Ç"));
  keyboard.shift();
  EXPECT_EQ(keyboard.press(QStringLiteral("cmdÑ"), QString()), QStringLiteral("ç"));
  EXPECT_EQ(keyboard.caption(QStringLiteral("cmdÑ")), QStringLiteral("ç"));
  // Other letters are not translated.
  EXPECT_EQ(keyboard.press(QStringLiteral("cmdN"), QString()), QStringLiteral("n"));
}

TEST(KeyboardController, RestrictedBoxesRefuseTheirKeysButStillDelete) {
  struct Case {
    const char* key;
    BoxRestriction restriction;
    const char* after;
  };
  const Case cases[] = {
      {"cmdComa", BoxRestriction::TaxNumber, "123"},
      {"cmdPunto", BoxRestriction::TaxNumber, "123"},
      {"cmdEspacio", BoxRestriction::TaxNumber, "123"},
      {"cmdGuion", BoxRestriction::TaxNumber, "123"},
      {"cmdPrimero", BoxRestriction::TaxNumber, "123"},
      {"cmdArr", BoxRestriction::TaxNumber, "123@"},
      {"cmd4", BoxRestriction::TaxNumber, "1234"},
      {"cmdX", BoxRestriction::TaxNumber, "123X"},
      {"cmd4", BoxRestriction::Locked, "123"},
      {"cmdArr", BoxRestriction::Locked, "123"},
      {"cmdBorrar", BoxRestriction::Locked, "12"},
      {"cmdComa", BoxRestriction::None, "123,"},
  };
  for (const Case& c : cases) {
    KeyboardController keyboard;
    EXPECT_EQ(keyboard.press(QString::fromUtf8(c.key), QStringLiteral("123"), c.restriction),
              QString::fromUtf8(c.after))
        << c.key;
  }
}
