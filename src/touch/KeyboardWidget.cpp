#include "touch/KeyboardWidget.h"

#include "touch/KeyboardController.h"

#include <QFont>
#include <QGridLayout>
#include <QPushButton>

namespace touch {

namespace {

constexpr int DefaultKeySize = 56;

// The rows as a shop counter keyboard has them; each name takes one cell, the space key the rest
// of its row.
const QList<QStringList>& KeyRows() {
  static const QList<QStringList> rows = {
      {"cmd1", "cmd2", "cmd3", "cmd4", "cmd5", "cmd6", "cmd7", "cmd8", "cmd9", "cmd0", "cmdBorrar"},
      {"cmdQ", "cmdW", "cmdE", "cmdR", "cmdT", "cmdY", "cmdU", "cmdI", "cmdO", "cmdP",
       "cmdPrimero"},
      {"cmdA", "cmdS", "cmdD", "cmdF", "cmdG", "cmdH", "cmdJ", "cmdK", "cmdL", "cmdÑ", "cmdArr"},
      {"cmdMayu", "cmdZ", "cmdX", "cmdC", "cmdV", "cmdB", "cmdN", "cmdM", "cmdComa", "cmdPunto",
       "cmdGuion"},
      {"cmdAP", "cmdCP", "cmdIgu", "cmdSla", "cmdEspacio", "cmdTan", "cmdAlm", "cmdAmp", "cmdDol"},
  };
  return rows;
}

} // namespace

KeyboardWidget::KeyboardWidget(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("teclado"));
  auto* grid = new QGridLayout(this);
  grid->setSpacing(4);
  grid->setContentsMargins(0, 0, 0, 0);
  const QList<QStringList>& rows = KeyRows();
  for (int row = 0; row < rows.size(); ++row) {
    int column = 0;
    for (const QString& name : rows[row]) {
      QPushButton* key = addKey(name);
      // The space key spans what the nine keys of its row leave of the eleven columns.
      const int span = name == QStringLiteral("cmdEspacio") ? 3 : 1;
      grid->addWidget(key, row, column, 1, span);
      column += span;
    }
  }
  setKeySize(DefaultKeySize);
  relabel(KeyboardController());
}

QPushButton* KeyboardWidget::addKey(const QString& name) {
  auto* key = new QPushButton(this);
  key->setObjectName(name);
  key->setFocusPolicy(Qt::NoFocus);
  key->setAutoRepeat(name == DeleteKeyName); // holding delete clears a box, as a keyboard does
  connect(key, &QPushButton::clicked, this, [this, name] { emit keyClicked(name); });
  m_keys.insert(name, key);
  return key;
}

void KeyboardWidget::setKeySize(int pixels) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels * 2 / 5);
  font.setBold(true);
  for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it) {
    // Fixed, so a layout keeps the keys square instead of widening them to a button's usual
    // width; the space key fills the cells it spans.
    if (it.key() == QStringLiteral("cmdEspacio")) {
      it.value()->setFixedHeight(pixels);
      it.value()->setMinimumWidth(pixels);
    } else {
      it.value()->setFixedSize(pixels, pixels);
    }
    it.value()->setFont(font);
  }
}

void KeyboardWidget::relabel(const KeyboardController& controller) {
  for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it) {
    // A button takes "&" for its shortcut marker; the "&" key must show the character.
    QString caption = controller.caption(it.key());
    it.value()->setText(caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
  }
}

} // namespace touch
