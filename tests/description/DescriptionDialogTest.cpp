/*
 * Drives the description dialog through its real child widgets, found by object name, the way a
 * user would: on-screen keys and presets, keys typed into the text box, Portuguese captions, and
 * the modal concept entry. Each test builds a DescriptionController, hands it to the dialog and
 * then reads its text and tag back, so the expectations show how the dialog writes into it:
 * accepting leaves tag "1", Escape leaves "0", and the text follows the box while the form is
 * open. The modal test schedules its button click with a zero-delay timer before the blocking
 * call, because the click can only land once the dialog's own event loop runs.
 */
#include "description/DescriptionDialog.h"
#include "description/DescriptionController.h"
#include "description/DescriptionEntry.h"

#include "support/TempShop.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace description;

namespace {

// Fails the test with the button's name when no QPushButton has that object name; ASSERT_NE only
// returns from this helper, so the calling test carries on.
void Click(QWidget& form, const QString& name) {
  auto* button = form.findChild<QPushButton*>(name);
  ASSERT_NE(button, nullptr) << name.toStdString();
  QTest::mouseClick(button, Qt::LeftButton);
}

QLineEdit* TextBox(QWidget& form) {
  return form.findChild<QLineEdit*>(QStringLiteral("txtDescrip"));
}

} // namespace

TEST(DescriptionDialog, KeysPresetsAndAcceptOnTheRealButtons) {
  // The preset lookup answers " x2" for key 2 and nothing otherwise, so only cmdF2 adds text.
  DescriptionController controller(
      false, [](int key) { return key == 2 ? QStringLiteral(" x2") : QString(); });
  controller.setConceptMode(true);
  controller.setText(QStringLiteral("Caf"));
  DescriptionDialog form(controller, {});
  form.show();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Concepto"));
  // Trace from "Caf": after cmdMayu the letter keys type lower case, giving "Cafe", then a space,
  // "c", the deleted "c" and "s"; cmdF2 appends " x2", so the box reads "Cafe s x2".
  for (const char* key : {"cmdMayu", "cmdE", "cmdEspacio", "cmdC", "cmdBorrar", "cmdS", "cmdF2"}) {
    Click(form, QString::fromUtf8(key));
  }
  EXPECT_EQ(TextBox(form)->text(), QStringLiteral("Cafe s x2"));
  EXPECT_EQ(form.findChild<QPushButton*>(QStringLiteral("cmdS"))->text(), QStringLiteral("s"));
  // Accepting copies the box into the controller, sets tag "1" and hides the form.
  Click(form, QStringLiteral("LabelAceptarNotaCocina"));
  EXPECT_EQ(controller.tag(), QStringLiteral("1"));
  EXPECT_EQ(controller.text(), QStringLiteral("Cafe s x2"));
  EXPECT_FALSE(form.isVisible());
}

TEST(DescriptionDialog, ThePhysicalKeyboardReachesTheFormFirst) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* tag;
    const char* text;
    bool closes;
  };
  // The box starts as "a" and gets "b" typed, so every case begins at "ab"; Alt+A and Alt+C close
  // without changing the tag, while Backspace and F1 edit the text and leave the form open, F1
  // appending the lookup's "!".
  const Case cases[] = {
      {Qt::Key_Escape, Qt::NoModifier, "0", "ab", true},
      {Qt::Key_Return, Qt::NoModifier, "1", "ab", true},
      {Qt::Key_A, Qt::AltModifier, "", "ab", true},
      {Qt::Key_C, Qt::AltModifier, "", "ab", true},
      {Qt::Key_Backspace, Qt::NoModifier, "", "a", false},
      {Qt::Key_F1, Qt::NoModifier, "", "ab!", false},
  };
  for (const Case& c : cases) {
    // A fresh controller and form for each case, so one key's closing or tag does not carry into
    // the next.
    DescriptionController controller(false, [](int) { return QStringLiteral("!"); });
    controller.setConceptMode(true);
    controller.setText(QStringLiteral("a"));
    DescriptionDialog form(controller, {});
    form.show();
    QTest::keyClicks(TextBox(form), QStringLiteral("b"));
    QTest::keyClick(TextBox(form), c.key, c.modifiers);
    EXPECT_EQ(controller.tag(), QString::fromUtf8(c.tag)) << c.key;
    EXPECT_EQ(controller.text(), QString::fromUtf8(c.text)) << c.key;
    EXPECT_EQ(form.isVisible(), !c.closes) << c.key;
  }
}

TEST(DescriptionDialog, PortugueseCaptions) {
  // A first constructor argument of true switches the captions to Portuguese; they are checked
  // without showing the form.
  DescriptionController controller(true, {});
  controller.setConceptMode(true);
  DescriptionDialog form(controller, {});
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Conceito"));
  EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("lblUsuario"))->text(),
            QStringLiteral("Conceito"));
  EXPECT_EQ(form.findChild<QPushButton*>(QStringLiteral("LabelAceptarNotaCocina"))->text(),
            QStringLiteral("Aceitar"));
  EXPECT_EQ(form.findChild<QPushButton*>(QStringLiteral("cmdÑ"))->text(), QStringLiteral("Ç"));
}

TEST(RunConceptEntry, AcceptedTextComesBackWithoutApostrophesAndCancelGivesNothing) {
  testing_support::TempShop shop;
  services::RunSettings run;
  auto answerWith = [](const char* button) {
    // The zero-delay shot runs only once RunConceptEntry's modal dialog spins its event loop, so
    // activeModalWidget is that dialog; ASSERT_NE here leaves only the lambda.
    QTimer::singleShot(0, [button] {
      auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(form, nullptr);
      Click(*form, QString::fromUtf8(button));
    });
  };
  answerWith("LabelAceptarNotaCocina");
  // Apostrophes are dropped from the accepted text, so "O'Neill's" comes back as "ONeills";
  // cancelling gives std::nullopt.
  EXPECT_EQ(RunConceptEntry(QStringLiteral("O'Neill's"), run, shop.store().profile()),
            std::optional<QString>(QStringLiteral("ONeills")));
  answerWith("LabelCancelarNotaCocina");
  EXPECT_EQ(RunConceptEntry(QStringLiteral("abc"), run, shop.store().profile()), std::nullopt);
}
