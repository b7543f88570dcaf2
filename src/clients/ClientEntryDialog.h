#pragma once

#include <QDialog>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace touch {
class KeyboardWidget;
}

namespace clients {

class ClientEntryController;

// frmCliente: the client key and the client's lines, the details pages in their place, the action
// buttons and the on-screen keyboard. The form sees the keys before its boxes: Escape and Alt+A
// accept, Alt+C loads by key. Shortly after it opens the key box takes the focus (TimerTarjeta).
class ClientEntryDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ClientEntryDialog(ClientEntryController& controller, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  ClientEntryController& m_controller;
  std::array<QLineEdit*, 7> m_boxes{};
  std::array<QLabel*, 3> m_boxLabels{};
  QLabel* m_keyCaption = nullptr;
  QLabel* m_info = nullptr;
  QLabel* m_listing = nullptr;
  QPushButton* m_back = nullptr;
  QPushButton* m_gifts = nullptr;
  QPushButton* m_observations = nullptr;
  QFrame* m_giftsPanel = nullptr;
  touch::KeyboardWidget* m_keyboard = nullptr;
  QTimer* m_focusTimer = nullptr;

  QWidget* buildBoxes();
  QWidget* buildActions();
  QWidget* buildGiftsPanel();
  QLineEdit* makeBox(int index, const QString& name, QWidget* parent);
  QPushButton* makeButton(const QString& caption, const QString& name, QWidget* parent);
  bool handleKey(int box, const QKeyEvent& event);
  void run(void (ClientEntryController::*action)());
  void refresh();
  void finishIfAccepted();
};

} // namespace clients
