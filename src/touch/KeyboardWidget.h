#pragma once

#include <QHash>
#include <QWidget>

class QPushButton;

namespace touch {

class KeyboardController;

// The on-screen keyboard: one button per key, named as the forms name their keys ("cmdA",
// "cmdÑ", "cmdBorrar", …). It knows no rules; a click is reported by key name and the captions
// come from the form's keyboard controller. The keys never take the focus, so the form's active
// box keeps it.
class KeyboardWidget : public QWidget {
  Q_OBJECT

 public:
  explicit KeyboardWidget(QWidget* parent = nullptr);

  // Shows the captions of the controller's current case ("RotularTeclado").
  void relabel(const KeyboardController& controller);
  // The height of a key row, in pixels; the keys are as wide (the space key wider).
  void setKeySize(int pixels);

 signals:
  void keyClicked(const QString& keyName);

 private:
  QHash<QString, QPushButton*> m_keys;

  QPushButton* addKey(const QString& name);
};

} // namespace touch
