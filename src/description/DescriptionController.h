#pragma once

#include "touch/KeyboardController.h"

#include <QString>

#include <functional>

namespace description {

// The description form's rules: the text being typed, the keyboard, the preset keys and the answer
// handed back. In concept mode the answer is the form's tag, "1" accepted and "0" cancelled; a
// form closed another way (Alt+A, Alt+C) leaves the tag empty, so the caller sees no acceptance.
class DescriptionController {
 public:
  // The text of preset key 1 to 8; empty when unset or unreadable.
  using PresetReader = std::function<QString(int key)>;

  enum class Outcome { Open, Accepted, Cancelled, Closed };

  DescriptionController(bool portugueseMode, PresetReader presets);

  bool portugueseMode() const { return m_portugueseMode; }
  bool conceptMode() const { return m_concept; }
  void setConceptMode(bool on) { m_concept = on; }

  QString translate(const QString& text) const;
  // Captions of the concept mode: the prompt (also the window's title) and the two buttons.
  QString prompt() const { return translate(QStringLiteral("Concepto")); }
  QString acceptCaption() const { return translate(QStringLiteral("Aceptar")); }
  QString cancelCaption() const { return translate(QStringLiteral("Cancelar")); }

  const QString& text() const { return m_text; }
  void setText(const QString& text) { m_text = text; }

  const touch::KeyboardController& keyboard() const { return m_keyboard; }
  void pressKey(const QString& keyName);
  // Appends the text of preset key 1 to 8 (other numbers append nothing).
  void applyPreset(int key);

  // The accept and cancel buttons answer only in concept mode.
  void accept();
  void cancel();
  void close();

  Outcome outcome() const { return m_outcome; }
  const QString& tag() const { return m_tag; }

 private:
  bool m_portugueseMode;
  PresetReader m_presets;
  touch::KeyboardController m_keyboard;
  bool m_concept = false;
  QString m_text;
  QString m_tag;
  Outcome m_outcome = Outcome::Open;
};

} // namespace description
