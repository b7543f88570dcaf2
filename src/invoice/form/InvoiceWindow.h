#pragma once

#include "invoice/form/InvoiceController.h"

#include <QDialog>
#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

class QLineEdit;
class QPushButton;

namespace services {
class Dialogs;
}

namespace invoice {

// The invoice form on screen: the page drawn from the controller's model, scaled to fit the
// screen, with the client boxes open for typing and touch-sized buttons where the page puts them.
// Every rule lives in the controller; the window only shows the page and forwards the operator.
class InvoiceWindow : public QDialog {
  Q_OBJECT

 public:
  InvoiceWindow(InvoiceController& controller, services::Dialogs& dialogs,
                QString applicationFolder, QWidget* parent = nullptr);

  // Device pixels per twip.
  double scale() const { return m_scale; }
  // Where an area of the page (twips) lies in the window.
  QRect toWindow(int left, int top, int width, int height) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct PageButton {
    QString element;
    QPushButton* widget;
  };

  void createClientBoxes();
  void createButtons();
  void pressClientButton();
  QPushButton* addButton(const QString& element);
  void activate();
  void handle(FormAction action);
  void refresh();
  void refreshClientBox(int row);
  void refreshButton(const PageButton& button);
  // The element's area grown towards a finger's size as far as it stays clear of everything else
  // shown on the page.
  QRect touchArea(const PageElement& element) const;
  void paintCurrentRow(QPainter& painter) const;

  InvoiceController& m_controller;
  services::Dialogs& m_dialogs;
  QString m_applicationFolder;
  double m_scale = 1.0;
  std::vector<QLineEdit*> m_clientBoxes;
  std::vector<PageButton> m_buttons;
  bool m_activated = false;
  std::optional<QPoint> m_dragOffset;
};

} // namespace invoice
