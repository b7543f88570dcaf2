#pragma once

#include "description/DescriptionLayout.h"

#include <QDialog>

class QKeyEvent;
class QLineEdit;

namespace touch {
class KeyboardWidget;
}

namespace description {

class DescriptionController;

// frmDescripcion: the text box, the preset keys F1 to F8, the on-screen keyboard and the accept and
// cancel buttons of the concept mode. The form sees the keys before the box: Escape cancels, Enter
// accepts, F1 to F8 run the presets, Backspace is the delete key, Alt+A and Alt+C close it.
class DescriptionDialog : public QDialog {
  Q_OBJECT

 public:
  DescriptionDialog(DescriptionController& controller, DescriptionLayout layout,
                    QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;

 private:
  DescriptionController& m_controller;
  QLineEdit* m_text = nullptr;
  touch::KeyboardWidget* m_keyboard = nullptr;

  QWidget* buildPresetKeys(int keySize);
  QWidget* buildAnswerButtons(int keySize);
  bool handleKey(const QKeyEvent& event);
  void showText();
  void finish();
};

} // namespace description
