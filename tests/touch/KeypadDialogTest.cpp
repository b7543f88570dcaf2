#include "touch/KeypadDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace touch;

namespace {

QPushButton* key(KeypadDialog& keypad, const QString& name) {
  auto* button = keypad.findChild<QPushButton*>(name);
  EXPECT_NE(button, nullptr) << name.toStdString();
  return button;
}

} // namespace

TEST(KeypadDialog, OnScreenKeysCeAndAccept) {
  KeypadDialog keypad(QStringLiteral("Clave de administración"),
                      QStringLiteral("Indique la clave de administración:"));
  keypad.show();
  EXPECT_EQ(keypad.windowTitle(), QStringLiteral("Clave de administración"));
  EXPECT_EQ(keypad.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
            QStringLiteral("Indique la clave de administración:"));
  for (const char* name : {"cmd9", "cmd8", "cmdCE", "cmd1", "cmd2", "cmd0"}) {
    QTest::mouseClick(key(keypad, QString::fromUtf8(name)), Qt::LeftButton);
  }
  EXPECT_EQ(keypad.findChild<QLineEdit*>(QStringLiteral("txtClave"))->text(),
            QStringLiteral("120"));
  EXPECT_TRUE(keypad.tag().isEmpty());
  QTest::mouseClick(key(keypad, QStringLiteral("button_0")), Qt::LeftButton);
  EXPECT_EQ(keypad.tag(), QStringLiteral("120"));
  EXPECT_EQ(keypad.result(), QDialog::Accepted);
  EXPECT_FALSE(keypad.isVisible());
}

TEST(KeypadDialog, PhysicalKeyboardAndEnter) {
  KeypadDialog keypad(QStringLiteral("c"), QStringLiteral("p"));
  keypad.show();
  auto* entry = keypad.findChild<QLineEdit*>(QStringLiteral("txtClave"));
  QTest::keyClicks(entry, QStringLiteral("4321"));
  QTest::mouseClick(key(keypad, QStringLiteral("cmd5")), Qt::LeftButton); // keys append to typing
  QTest::keyClick(entry, Qt::Key_Return);
  EXPECT_EQ(keypad.tag(), QStringLiteral("43215"));
}

TEST(KeypadDialog, ClosingWithoutAcceptingGivesAnEmptyTag) {
  KeypadDialog keypad(QStringLiteral("c"), QStringLiteral("p"));
  QTimer::singleShot(0, &keypad, [&keypad] {
    QTest::keyClicks(keypad.findChild<QLineEdit*>(QStringLiteral("txtClave")),
                     QStringLiteral("99"));
    keypad.reject();
  });
  keypad.exec();
  EXPECT_TRUE(keypad.tag().isEmpty());
}
