#include "touch/KeyboardWidget.h"
#include "touch/KeyboardController.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace touch;

TEST(KeyboardWidget, EveryKeyIsAFingerSizedButtonThatReportsItsName) {
  KeyboardWidget widget;
  widget.show();
  QStringList clicked;
  QObject::connect(&widget, &KeyboardWidget::keyClicked,
                   [&clicked](const QString& name) { clicked.append(name); });
  QStringList names{DeleteKeyName, ShiftKeyName};
  for (const KeyboardKey& key : KeyboardCharacterKeys()) {
    names.append(key.name);
  }
  for (const QString& name : names) {
    auto* key = widget.findChild<QPushButton*>(name);
    ASSERT_NE(key, nullptr) << name.toStdString();
    EXPECT_GE(key->height(), 40) << name.toStdString();
    EXPECT_GE(key->width(), 40) << name.toStdString();
    EXPECT_EQ(key->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(key, Qt::LeftButton);
  }
  EXPECT_EQ(clicked, names);
}

TEST(KeyboardWidget, RelabelShowsTheControllersCase) {
  KeyboardWidget widget;
  KeyboardController keyboard;
  widget.relabel(keyboard);
  EXPECT_EQ(widget.findChild<QPushButton*>(QStringLiteral("cmdG"))->text(), QStringLiteral("G"));
  keyboard.shift();
  widget.relabel(keyboard);
  EXPECT_EQ(widget.findChild<QPushButton*>(QStringLiteral("cmdG"))->text(), QStringLiteral("g"));
  EXPECT_EQ(widget.findChild<QPushButton*>(QStringLiteral("cmdPrimero"))->text(),
            QStringLiteral("ª"));
}

TEST(KeyboardWidget, TheAmpersandKeyShowsItsCharacter) {
  KeyboardWidget widget;
  auto* key = widget.findChild<QPushButton*>(QStringLiteral("cmdAmp"));
  // Doubled, a button shows one "&" instead of taking it for a shortcut marker.
  EXPECT_EQ(key->text(), QStringLiteral("&&"));
}
