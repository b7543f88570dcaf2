#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace touch {

// One key of the on-screen keyboard that types a character: its control name and what it types
// with capitals and with small letters (the same text for keys without a case).
struct KeyboardKey {
  QString name;
  QString capital;
  QString small;
};

// Every character key, in the order the keyboard shows them (digits, letters with "Ñ" and "º",
// then the punctuation row).
const QList<KeyboardKey>& KeyboardCharacterKeys();

inline const QString DeleteKeyName = QStringLiteral("cmdBorrar");
inline const QString ShiftKeyName = QStringLiteral("cmdMayu");

// What the box the keyboard types into lets through. The client form's key box holds a
// Portuguese taxpayer number there, which has no punctuation or blanks; its country box is filled
// only from the store.
enum class BoxRestriction { None, TaxNumber, Locked };

// The keyboard's rules: the case of the letter keys, what each key types and shows, and what a key
// does to the text of the active box. A form passes its own translation, through which the "Ñ" key
// goes (the description form turns it into "Ç" in Portuguese mode).
class KeyboardController {
 public:
  using Translate = std::function<QString(const QString&)>;

  explicit KeyboardController(Translate translate = {});

  bool capitals() const { return m_capitals; }
  void setCapitals(bool capitals) { m_capitals = capitals; }
  void shift() { m_capitals = !m_capitals; }

  // What the key types now; empty for the delete and shift keys and for names it does not know.
  QString character(const QString& keyName) const;
  // The caption the key shows now.
  QString caption(const QString& keyName) const;

  // The text of the active box after a click of the key: the character goes to the end, the
  // delete key removes the last character, the shift key leaves the text alone (it changes case).
  QString press(const QString& keyName, const QString& text,
                BoxRestriction restriction = BoxRestriction::None);

  static bool types(const QString& keyName, BoxRestriction restriction);

 private:
  Translate m_translate;
  bool m_capitals = true;
};

} // namespace touch
