/*
 * Shows the operator's message boxes and yes/no questions as modal Qt message boxes enlarged for
 * touch, and raises an open top-level window found by its title. Each dialog is built on the
 * stack, gets the touch font and button sizes once its buttons exist, and runs with exec, so every
 * call blocks until the operator answers.
 */
#include "app/WidgetDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace app {

namespace {

// A finger on a counter screen needs a bigger target than a mouse pointer, and the text must
// read at arm's length.
constexpr int TouchButtonWidth = 120;
constexpr int TouchButtonHeight = 56;
constexpr int TouchTextPixels = 18;

// Call this after all buttons are added. Only the buttons present at the call get the minimum
// size, so a button added later would stay small.
void MakeTouchSized(QMessageBox& box) {
  QFont font = box.font();
  font.setPixelSize(TouchTextPixels);
  box.setFont(font);
  for (QAbstractButton* button : box.buttons()) {
    button->setMinimumSize(TouchButtonWidth, TouchButtonHeight);
  }
}

// An empty title falls back to the program's fixed caption, so a box never shows a blank title
// bar.
QString titleOrDefault(const QString& title) {
  return title.isEmpty() ? QStringLiteral("CAJORA A4A5") : title;
}

QMessageBox::Icon iconFor(services::MessageKind kind) {
  switch (kind) {
  case services::MessageKind::Critical:
    return QMessageBox::Critical;
  case services::MessageKind::Information:
    return QMessageBox::Information;
  case services::MessageKind::Question:
    return QMessageBox::Question;
  case services::MessageKind::Exclamation:
    return QMessageBox::Warning;
  case services::MessageKind::Plain:
    return QMessageBox::NoIcon;
  }
  // This is reached only when kind holds a value outside the listed enumerators, and such a value
  // shows no icon.
  return QMessageBox::NoIcon;
}

} // namespace

void WidgetDialogs::message(services::MessageKind kind, const QString& title,
                            const QString& prompt) {
  QMessageBox box(iconFor(kind), titleOrDefault(title), prompt, QMessageBox::Ok);
  MakeTouchSized(box);
  box.exec();
}

bool WidgetDialogs::question(const QString& title, const QString& prompt) {
  QMessageBox box(QMessageBox::Question, titleOrDefault(title), prompt);
  // The yes button is kept by pointer because the result compares it with the clicked button. The
  // labels follow the Portuguese or Spanish mode fixed at construction.
  QPushButton* yes = box.addButton(m_portugueseMode ? QStringLiteral("Sim") : QStringLiteral("Sí"),
                                   QMessageBox::YesRole);
  box.addButton(m_portugueseMode ? QStringLiteral("Não") : QStringLiteral("No"),
                QMessageBox::NoRole);
  MakeTouchSized(box);
  box.exec();
  // Any outcome other than the yes button counts as no, including closing the box without pressing
  // a button.
  return box.clickedButton() == yes;
}

bool WidgetDialogs::bringWindowToTop(const QString& caption) {
  const auto windows = QApplication::topLevelWidgets();
  for (QWidget* window : windows) {
    // Only a visible window whose title equals caption exactly counts. The first match in Qt's
    // top-level list is raised and the search stops; the method returns false when nothing
    // matches.
    if (window->isVisible() && window->windowTitle() == caption) {
      window->raise();
      window->activateWindow();
      return true;
    }
  }
  return false;
}

} // namespace app
