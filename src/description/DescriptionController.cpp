/*
 * Holds the description form's text, tag and outcome, and changes them in answer to the dialog's
 * calls. The touch keyboard gets its captions through the same translation as the form's own
 * texts.
 */
#include "description/DescriptionController.h"

#include "description/DescriptionTexts.h"

namespace description {

DescriptionController::DescriptionController(bool portugueseMode, PresetReader presets)
    : m_portugueseMode(portugueseMode), m_presets(std::move(presets)),
      m_keyboard([portugueseMode](const QString& text) {
        return TranslateDescriptionText(text, portugueseMode);
      }) {}

QString DescriptionController::translate(const QString& text) const {
  return TranslateDescriptionText(text, m_portugueseMode);
}

void DescriptionController::pressKey(const QString& keyName) {
  m_text = m_keyboard.press(keyName, m_text);
}

void DescriptionController::applyPreset(int key) {
  // Keys outside 1 to 8, and a controller built without a reader, leave the text unchanged.
  if (key < 1 || key > 8 || !m_presets) {
    return;
  }
  m_text += m_presets(key);
}

void DescriptionController::accept() {
  if (m_concept) {
    m_tag = QStringLiteral("1");
    m_outcome = Outcome::Accepted;
  }
}

void DescriptionController::cancel() {
  if (m_concept) {
    m_tag = QStringLiteral("0");
    m_outcome = Outcome::Cancelled;
  }
}

void DescriptionController::close() {
  m_outcome = Outcome::Closed;
}

} // namespace description
