#include "touch/KeyboardController.h"

namespace touch {

namespace {

QList<KeyboardKey> BuildKeys() {
  QList<KeyboardKey> keys;
  for (char digit = '0'; digit <= '9'; ++digit) {
    const QString text(QChar::fromLatin1(digit));
    keys.append({QStringLiteral("cmd") + text, text, text});
  }
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const QString capital(QChar::fromLatin1(letter));
    keys.append({QStringLiteral("cmd") + capital, capital, capital.toLower()});
  }
  keys.append({QStringLiteral("cmdÑ"), QStringLiteral("Ñ"), QStringLiteral("ñ")});
  keys.append({QStringLiteral("cmdPrimero"), QStringLiteral("º"), QStringLiteral("ª")});
  const QList<std::pair<const char*, const char*>> symbols = {
      {"cmdEspacio", " "}, {"cmdComa", ","}, {"cmdPunto", "."}, {"cmdGuion", "-"}, {"cmdIgu", "="},
      {"cmdSla", "/"},     {"cmdTan", "%"},  {"cmdAlm", "#"},   {"cmdAmp", "&"},   {"cmdAP", "("},
      {"cmdCP", ")"},      {"cmdArr", "@"},  {"cmdDol", "$"}};
  for (const auto& [name, text] : symbols) {
    keys.append({QString::fromUtf8(name), QString::fromUtf8(text), QString::fromUtf8(text)});
  }
  return keys;
}

const KeyboardKey* FindKey(const QString& keyName) {
  for (const KeyboardKey& key : KeyboardCharacterKeys()) {
    if (key.name == keyName) {
      return &key;
    }
  }
  return nullptr;
}

} // namespace

const QList<KeyboardKey>& KeyboardCharacterKeys() {
  static const QList<KeyboardKey> keys = BuildKeys();
  return keys;
}

KeyboardController::KeyboardController(Translate translate) : m_translate(std::move(translate)) {}

QString KeyboardController::character(const QString& keyName) const {
  const KeyboardKey* key = FindKey(keyName);
  if (key == nullptr) {
    return {};
  }
  const QString text = m_capitals ? key->capital : key->small;
  // Only the "Ñ" key is a letter of one language and not the other.
  if (keyName == QStringLiteral("cmdÑ") && m_translate) {
    return m_translate(text);
  }
  return text;
}

QString KeyboardController::caption(const QString& keyName) const {
  if (keyName == DeleteKeyName) {
    return QStringLiteral("⌫");
  }
  if (keyName == ShiftKeyName) {
    return QStringLiteral("⇧");
  }
  if (keyName == QStringLiteral("cmdEspacio")) {
    return QString(); // the wide key needs no label
  }
  return character(keyName);
}

bool KeyboardController::types(const QString& keyName, BoxRestriction restriction) {
  switch (restriction) {
  case BoxRestriction::None:
    return true;
  case BoxRestriction::Locked:
    return false;
  case BoxRestriction::TaxNumber:
    return keyName != QStringLiteral("cmdPrimero") && keyName != QStringLiteral("cmdComa") &&
           keyName != QStringLiteral("cmdPunto") && keyName != QStringLiteral("cmdEspacio") &&
           keyName != QStringLiteral("cmdGuion");
  }
  return true;
}

QString KeyboardController::press(const QString& keyName, const QString& text,
                                  BoxRestriction restriction) {
  if (keyName == DeleteKeyName) {
    return text.left(text.size() - 1); // an empty box stays empty
  }
  if (keyName == ShiftKeyName) {
    shift();
    return text;
  }
  if (!types(keyName, restriction)) {
    return text;
  }
  return text + character(keyName);
}

} // namespace touch
