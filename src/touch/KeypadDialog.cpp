#include "touch/KeypadDialog.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace touch {

namespace {

constexpr int KeySize = 72;

QPushButton* makeKey(const QString& caption, const QString& objectName, QWidget* parent) {
  auto* key = new QPushButton(caption, parent);
  key->setObjectName(objectName);
  key->setFont(QFont(QStringLiteral("Arial"), 20, QFont::Bold));
  key->setMinimumSize(KeySize, KeySize);
  key->setFocusPolicy(Qt::NoFocus); // the entry box keeps the focus for the physical keyboard
  return key;
}

} // namespace

KeypadDialog::KeypadDialog(const QString& caption, const QString& prompt, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("frmCajaClave"));
  setWindowTitle(caption);
  setModal(true);

  auto* label = new QLabel(prompt, this);
  label->setObjectName(QStringLiteral("Label1"));
  label->setFont(QFont(QStringLiteral("Arial"), 14));

  m_entry = new QLineEdit(this);
  m_entry->setObjectName(QStringLiteral("txtClave"));
  m_entry->setFont(QFont(QStringLiteral("Arial Narrow"), 22));
  m_entry->setEchoMode(QLineEdit::Password);
  connect(m_entry, &QLineEdit::textEdited, this,
          [this](const QString& text) { m_controller.setEntry(text); });
  connect(m_entry, &QLineEdit::returnPressed, this, &KeypadDialog::acceptEntry);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(m_entry);
  layout->addWidget(buildKeys());
  m_entry->setFocus();
}

QWidget* KeypadDialog::buildKeys() {
  auto* keys = new QWidget(this);
  auto* grid = new QGridLayout(keys);
  for (int digit = 1; digit <= 9; ++digit) {
    QPushButton* key = makeKey(QString::number(digit), QStringLiteral("cmd%1").arg(digit), keys);
    grid->addWidget(key, (9 - digit) / 3, (digit - 1) % 3);
    connect(key, &QPushButton::clicked, this, [this, digit] {
      m_controller.pressDigit(digit);
      showEntry();
    });
  }
  QPushButton* zero = makeKey(QStringLiteral("0"), QStringLiteral("cmd0"), keys);
  connect(zero, &QPushButton::clicked, this, [this] {
    m_controller.pressDigit(0);
    showEntry();
  });
  QPushButton* clear = makeKey(QStringLiteral("CE"), QStringLiteral("cmdCE"), keys);
  connect(clear, &QPushButton::clicked, this, [this] {
    m_controller.clear();
    showEntry();
  });
  QPushButton* accept = makeKey(QStringLiteral("Aceptar"), QStringLiteral("button_0"), keys);
  connect(accept, &QPushButton::clicked, this, &KeypadDialog::acceptEntry);
  grid->addWidget(zero, 3, 0);
  grid->addWidget(clear, 3, 1);
  grid->addWidget(accept, 3, 2);
  return keys;
}

void KeypadDialog::showEntry() {
  m_entry->setText(m_controller.entry());
  m_entry->setFocus();
}

void KeypadDialog::acceptEntry() {
  m_controller.setEntry(m_entry->text());
  m_controller.accept();
  accept();
}

} // namespace touch
