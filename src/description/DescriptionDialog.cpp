/*
 * Builds the description form and routes every input through its controller. Typing in the box
 * copies the text to the controller, while touch keys and presets change the controller's text and
 * showText writes it back to the box. Physical keys are caught on the box by an event filter, and
 * handleKey turns them into clicks on the named buttons, so each key shares its button's path. The
 * answer buttons and the Alt keys set the controller's outcome, and finish ends the dialog only
 * once that outcome is no longer Open.
 */
#include "description/DescriptionDialog.h"

#include "description/DescriptionController.h"
#include "touch/KeyboardController.h"
#include "touch/KeyboardWidget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace description {

namespace {

QFont ArialFont(int pixels, bool bold = false) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QPushButton* MakeButton(const QString& caption, const QString& name, int height, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setFocusPolicy(Qt::NoFocus); // the text box keeps the focus for the physical keyboard
  button->setMinimumHeight(height);
  button->setFont(ArialFont(height * 2 / 5, true));
  return button;
}

} // namespace

DescriptionDialog::DescriptionDialog(DescriptionController& controller, DescriptionLayout layout,
                                     QWidget* parent)
    : QDialog(parent), m_controller(controller) {
  setObjectName(QStringLiteral("frmDescripcion"));
  setWindowTitle(m_controller.prompt());
  setModal(true);
  // Every size below derives from this one key size: the fonts of the text and prompt are half of
  // it, and the preset keys are four fifths.
  const int keySize = layout.keySize();

  auto* prompt = new QLabel(m_controller.prompt(), this);
  prompt->setObjectName(QStringLiteral("lblUsuario"));
  prompt->setFont(ArialFont(keySize / 2, true));

  m_text = new QLineEdit(this);
  m_text->setObjectName(QStringLiteral("txtDescrip"));
  m_text->setFont(ArialFont(keySize / 2));
  m_text->setMinimumHeight(keySize);
  m_text->installEventFilter(this);
  // textEdited fires only on the user's own edits, not on setText, so showText writing the
  // controller's text back does not re-enter the controller.
  connect(m_text, &QLineEdit::textEdited, this,
          [this](const QString& text) { m_controller.setText(text); });

  m_keyboard = new touch::KeyboardWidget(this);
  m_keyboard->setKeySize(keySize);
  // A touch key goes to the controller first. The keyboard is then relabelled from the
  // controller's keyboard state, and the box is redrawn from the controller's text.
  connect(m_keyboard, &touch::KeyboardWidget::keyClicked, this, [this](const QString& name) {
    m_controller.pressKey(name);
    m_keyboard->relabel(m_controller.keyboard());
    showText();
  });

  auto* layoutBox = new QVBoxLayout(this);
  layoutBox->setSpacing(8);
  layoutBox->addWidget(prompt);
  layoutBox->addWidget(m_text);
  layoutBox->addWidget(buildPresetKeys(keySize));
  layoutBox->addWidget(m_keyboard, 0, Qt::AlignHCenter);
  layoutBox->addWidget(buildAnswerButtons(keySize));

  m_keyboard->relabel(m_controller.keyboard());
  showText();
}

QWidget* DescriptionDialog::buildPresetKeys(int keySize) {
  auto* row = new QWidget(this);
  auto* box = new QHBoxLayout(row);
  box->setContentsMargins(0, 0, 0, 0);
  for (int key = 1; key <= 8; ++key) {
    QPushButton* preset = MakeButton(QStringLiteral("F%1").arg(key),
                                     QStringLiteral("cmdF%1").arg(key), keySize * 4 / 5, row);
    connect(preset, &QPushButton::clicked, this, [this, key] {
      m_controller.applyPreset(key);
      showText();
    });
    box->addWidget(preset);
  }
  return row;
}

QWidget* DescriptionDialog::buildAnswerButtons(int keySize) {
  auto* row = new QWidget(this);
  auto* box = new QHBoxLayout(row);
  box->setContentsMargins(0, 0, 0, 0);
  QPushButton* accept = MakeButton(m_controller.acceptCaption(),
                                   QStringLiteral("LabelAceptarNotaCocina"), keySize, row);
  QPushButton* cancel = MakeButton(m_controller.cancelCaption(),
                                   QStringLiteral("LabelCancelarNotaCocina"), keySize, row);
  // Both buttons go through the controller first. Outside concept mode the controller ignores
  // them, so finish sees the outcome still Open and the dialog stays open.
  connect(accept, &QPushButton::clicked, this, [this] {
    m_controller.accept();
    finish();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    m_controller.cancel();
    finish();
  });
  box->addStretch();
  box->addWidget(accept, 1);
  box->addWidget(cancel, 1);
  return row;
}

bool DescriptionDialog::eventFilter(QObject* watched, QEvent* event) {
  // A dialog focuses its first box as if tabbed into, which selects the whole text: the next
  // typed character would then replace the caller's text instead of following it.
  if (watched == m_text && event->type() == QEvent::FocusIn &&
      static_cast<QFocusEvent*>(event)->reason() == Qt::TabFocusReason) {
    // Replaying FocusIn with another reason gives the box its focus without selecting all, and
    // end(false) puts the cursor after the text with nothing selected. Returning true drops the
    // original event.
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    m_text->event(&plain);
    m_text->end(false);
    return true;
  }
  if (watched == m_text && event->type() == QEvent::KeyPress &&
      handleKey(*static_cast<QKeyEvent*>(event))) {
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void DescriptionDialog::keyPressEvent(QKeyEvent* event) {
  // Keys that reach the dialog itself while the box is not focused take the same path as those
  // filtered from the box.
  if (!handleKey(*event)) {
    QDialog::keyPressEvent(event);
  }
}

bool DescriptionDialog::handleKey(const QKeyEvent& event) {
  const int key = event.key();
  // Alt+A and Alt+C close the form in any mode and set no tag. Other Alt combinations go on to
  // normal handling.
  if (event.modifiers() & Qt::AltModifier) {
    if (key == Qt::Key_A || key == Qt::Key_C) {
      m_controller.close();
      finish();
      return true;
    }
    return false;
  }
  // Outside concept mode Escape is swallowed and does nothing, so QDialog's default Escape never
  // rejects the form.
  if (key == Qt::Key_Escape) {
    if (m_controller.conceptMode()) {
      findChild<QPushButton*>(QStringLiteral("LabelCancelarNotaCocina"))->click();
    }
    return true;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    findChild<QPushButton*>(QStringLiteral("LabelAceptarNotaCocina"))->click();
    return true;
  }
  // Function keys click the preset buttons by name; for example, F3 gives 3 and so cmdF3.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F8) {
    findChild<QPushButton*>(QStringLiteral("cmdF%1").arg(key - Qt::Key_F1 + 1))->click();
    return true;
  }
  // Backspace clicks the on-screen delete key, found by name among the dialog's descendants, so
  // the deletion goes through the controller like a touch press.
  if (key == Qt::Key_Backspace) {
    findChild<QPushButton*>(touch::DeleteKeyName)->click();
    return true;
  }
  return false;
}

void DescriptionDialog::showText() {
  m_text->setText(m_controller.text());
  m_text->setFocus();
  m_text->end(false);
}

void DescriptionDialog::finish() {
  if (m_controller.outcome() != DescriptionController::Outcome::Open) {
    // Accepted ends the dialog as Accepted. Cancelled and Closed both end it as Rejected.
    done(m_controller.outcome() == DescriptionController::Outcome::Accepted ? Accepted : Rejected);
  }
}

void DescriptionDialog::reject() {
  // Closed from the window frame: the caller sees no acceptance.
  if (m_controller.outcome() == DescriptionController::Outcome::Open) {
    m_controller.close();
  }
  QDialog::done(Rejected);
}

} // namespace description
