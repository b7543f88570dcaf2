/*
 * Runs the widget dialogs against real message boxes. Each Operator schedules a zero-delay timer
 * before the blocking dialog call, so its lambda runs inside the box's own modal loop. There it
 * records every button's caption and size and clicks the button asked for. Spanish and Portuguese
 * questions are checked for their yes/no captions and answers, and an information message is
 * checked for button size.
 */
#include "app/WidgetDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Once the box is up: notes each button's caption and whether a finger can hit it, then presses
// the one with the given caption.
struct Operator {
  QStringList captions;
  bool fingerSized = true;

  void press(const QString& caption) {
    // Call this before the call that shows the box. That call only returns once the box closes,
    // and the timer fires only after the box is up.
    QTimer::singleShot(0, [this, caption] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      QPushButton* chosen = nullptr;
      for (QAbstractButton* button : box->buttons()) {
        captions << button->text();
        // Becomes false as soon as any button is under 40 pixels wide or high, so one small button
        // fails the whole box.
        fingerSized = fingerSized && button->width() >= 40 && button->height() >= 40;
        if (button->text() == caption) {
          chosen = qobject_cast<QPushButton*>(button);
        }
      }
      ASSERT_NE(chosen, nullptr) << caption.toStdString();
      QTest::mouseClick(chosen, Qt::LeftButton);
    });
  }
};

} // namespace

TEST(WidgetDialogs, MessagesAndQuestionsHaveFingerSizedButtons) {
  app::WidgetDialogs spanish(false);
  Operator first;
  first.press(QStringLiteral("Sí"));
  EXPECT_TRUE(spanish.question(QStringLiteral("A4/A5"), QStringLiteral("¿Imprimir en A5?")));
  Operator second;
  second.press(QStringLiteral("No"));
  EXPECT_FALSE(spanish.question(QStringLiteral("A4/A5"), QStringLiteral("¿Imprimir en A5?")));
  EXPECT_EQ(first.captions, (QStringList{QStringLiteral("Sí"), QStringLiteral("No")}));
  EXPECT_TRUE(first.fingerSized);

  app::WidgetDialogs portuguese(true);
  Operator third;
  third.press(QStringLiteral("Não"));
  EXPECT_FALSE(portuguese.question(QString(), QStringLiteral("Imprimir?")));
  EXPECT_EQ(third.captions, (QStringList{QStringLiteral("Sim"), QStringLiteral("Não")}));
  EXPECT_TRUE(third.fingerSized);

  Operator told;
  told.press(QStringLiteral("OK"));
  spanish.message(services::MessageKind::Information, QString(), QStringLiteral("Hecho."));
  EXPECT_TRUE(told.fingerSized);
}
