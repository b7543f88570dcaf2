#pragma once

#include "touch/KeypadController.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace touch {

// frmCajaClave: the touch keypad the administrator password is typed on. Digit keys and CE act on
// the entry box, which also takes the physical keyboard; "Aceptar" or Enter accepts.
class KeypadDialog : public QDialog {
  Q_OBJECT

 public:
  KeypadDialog(const QString& caption, const QString& prompt, QWidget* parent = nullptr);

  // The accepted text; empty when the keypad was closed another way.
  QString tag() const { return m_controller.tag(); }

 private:
  KeypadController m_controller;
  QLineEdit* m_entry = nullptr;

  QWidget* buildKeys();
  void showEntry();
  void acceptEntry();
};

} // namespace touch
