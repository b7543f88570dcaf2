#include "app/KeypadPasswordEntry.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// Each attempt is a keypad window of its own: what was typed and accepted in one does not carry
// over into the next, and closing one without accepting is an empty entry.
TEST(KeypadPasswordEntry, EachAttemptOpensTheKeypadAndGivesWhatWasAccepted) {
  app::KeypadPasswordEntry entry;
  QString shownPrompt;
  QTimer::singleShot(0, [&shownPrompt] {
    QWidget* keypad = QApplication::activeModalWidget();
    ASSERT_NE(keypad, nullptr);
    shownPrompt = keypad->findChild<QLabel*>(QStringLiteral("Label1"))->text();
    auto* box = keypad->findChild<QLineEdit*>(QStringLiteral("txtClave"));
    QTest::keyClicks(box, QStringLiteral("1234"));
    QTest::keyClick(box, Qt::Key_Return);
  });
  EXPECT_EQ(entry.enterPassword(QStringLiteral("Clave"), QStringLiteral("Indique la clave:")),
            QStringLiteral("1234"));
  EXPECT_EQ(shownPrompt, QStringLiteral("Indique la clave:"));

  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  EXPECT_EQ(entry.enterPassword(QStringLiteral("Clave"), QStringLiteral("Indique la clave:")),
            QString());
}
