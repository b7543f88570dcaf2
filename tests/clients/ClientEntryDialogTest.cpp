/*
 * Drives the client-entry form through its own widgets, as an operator would: it clicks on-screen
 * keys found by object name, types on the physical keyboard and reads the boxes back. Each test
 * builds a ClientShop, opens a ClientEntryController on four invoice lines, wraps it in a
 * ClientEntryDialog and shows it active. It then checks what controller.returned() holds once the
 * form hides. RunClientEntry is driven differently: a zero-delay timer acts on the modal form once
 * its loop is running.
 */
#include "clients/ClientEntryDialog.h"
#include "clients/ClientEntry.h"

#include "ClientFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace clients;
using clients_testing::ClientShop;

namespace {

// An ASSERT in a void helper returns only from the helper, so the calling test carries on after a
// failure; the streamed name tells which key was missing or hidden.
void Click(QWidget& form, const QString& name) {
  auto* button = form.findChild<QPushButton*>(name);
  ASSERT_NE(button, nullptr) << name.toStdString();
  ASSERT_TRUE(button->isVisible()) << name.toStdString();
  QTest::mouseClick(button, Qt::LeftButton);
}

void ClickKeys(QWidget& form, const QStringList& keys) {
  for (const QString& key : keys) {
    Click(form, key);
  }
}

// Uses EXPECT because gtest's ASSERT only works in functions returning void; the pointer is
// returned even when the lookup fails.
QLineEdit* Box(QWidget& form, const char* name) {
  auto* box = form.findChild<QLineEdit*>(QString::fromUtf8(name));
  EXPECT_NE(box, nullptr) << name;
  return box;
}

// Shows the form as the operator gets it: activated, with the focus where the form put it.
void ShowActive(QDialog& form) {
  form.show();
  QApplication::setActiveWindow(&form);
  // Waits until the window system reports the form active, so the steps that follow, which depend
  // on focus, do not run too early.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

} // namespace

// Spanish mode, the default: the title and the key-box label come out in Spanish.
TEST(ClientEntryDialog, TypingATelephoneOnTheKeysAndLoadingFillsTheClient) {
  ClientShop shop;
  ClientEntryController controller(shop.context());
  controller.open({});
  ClientEntryDialog form(controller);
  ShowActive(form);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Cliente"));
  EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("lblUsuario"))->text(),
            QStringLiteral("Teléfono de cliente"));
  // The key box has the focus, so the keys type into it.
  ClickKeys(form, {"cmd6", "cmd0", "cmd0", "cmd1", "cmd2", "cmd3", "cmd4", "cmd5", "cmd6"});
  EXPECT_EQ(Box(form, "txtTelefono")->text(), QStringLiteral("600123456"));
  // Loading reads the key box, here "600123456", and fills the other boxes from the shop's client.
  Click(form, QStringLiteral("ImageCargar"));
  EXPECT_EQ(Box(form, "txtCliente1")->text(), QStringLiteral("Lucía Fernández Ruiz"));
  EXPECT_EQ(Box(form, "txtCliente3")->text(), QStringLiteral("28013 Madrid"));

  // Another box takes the keys once it has the focus; shift types small letters.
  Box(form, "txtCliente2")->setFocus();
  // Trace from the loaded "Calle Mayor 12, 3º B": Espacio adds " ", Mayu switches to small
  // letters, B adds "b", Borrar removes it and C adds "c", which gives "…3º B c".
  ClickKeys(form, {"cmdEspacio", "cmdMayu", "cmdB", "cmdBorrar", "cmdC"});
  EXPECT_EQ(Box(form, "txtCliente2")->text(), QStringLiteral("Calle Mayor 12, 3º B c"));
  // The key captions follow the shift state, so cmdC now reads "c".
  EXPECT_EQ(form.findChild<QPushButton*>(QStringLiteral("cmdC"))->text(), QStringLiteral("c"));

  // Accepting hides the form and hands back the four boxes in the order telephone, name, address,
  // town.
  Click(form, QStringLiteral("ImageAceptar"));
  EXPECT_FALSE(form.isVisible());
  ASSERT_TRUE(controller.returned().has_value());
  EXPECT_EQ(
      *controller.returned(),
      (ClienteDevuelto{QStringLiteral("600123456"), QStringLiteral("Lucía Fernández Ruiz"),
                       QStringLiteral("Calle Mayor 12, 3º B c"), QStringLiteral("28013 Madrid")}));
}

TEST(ClientEntryDialog, PortugueseLayoutKeysAndFilters) {
  ClientShop shop;
  shop.run.portugueseMode = true;
  // An empty marker file in the shop folder; the Enter step below depends on its presence.
  shop.addMarker(QStringLiteral("cENTER.ocx"));
  ClientEntryController controller(shop.context());
  controller.open({});
  ClientEntryDialog form(controller);
  ShowActive(form);
  EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("lblUsuario"))->text(),
            QStringLiteral("NC de cliente"));
  EXPECT_TRUE(form.findChild<QLabel*>(QStringLiteral("Label4"))->isVisible());
  EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("Label4"))->text(),
            QStringLiteral("Localidade:"));
  // In Portuguese mode the country box is shown, read-only and prefilled with "PT".
  QLineEdit* country = Box(form, "txtCliente4");
  EXPECT_TRUE(country->isVisible());
  EXPECT_TRUE(country->isReadOnly());
  EXPECT_EQ(country->text(), QStringLiteral("PT"));

  // The NIF box refuses punctuation from the keys and from the physical keyboard.
  ClickKeys(form, {"cmd1", "cmdComa", "cmd2", "cmdPunto", "cmdGuion", "cmdEspacio", "cmd3"});
  QTest::keyClicks(Box(form, "txtTelefono"), QStringLiteral("4.5-6,7;8:9"));
  EXPECT_EQ(Box(form, "txtTelefono")->text(), QStringLiteral("123456789"));

  // Enter moves to the name box (marker present); leaving the key box loads the client.
  QTest::keyClick(Box(form, "txtTelefono"), Qt::Key_Return);
  EXPECT_TRUE(Box(form, "txtCliente1")->hasFocus());
  EXPECT_EQ(Box(form, "txtCliente1")->text(), QStringLiteral("Maria João Sousa"));
  // The name box drops the "-" as well, so only "x" is appended.
  QTest::keyClicks(Box(form, "txtCliente1"), QStringLiteral("-x"));
  EXPECT_EQ(Box(form, "txtCliente1")->text(), QStringLiteral("Maria João Sousax"));

  // The country box takes no key, but delete still works on it.
  country->setFocus();
  // The read-only box ignores letter and digit keys, while Borrar still removes the last
  // character: "PT" becomes "P".
  ClickKeys(form, {"cmdA", "cmd1"});
  EXPECT_EQ(country->text(), QStringLiteral("PT"));
  Click(form, QStringLiteral("cmdBorrar"));
  EXPECT_EQ(country->text(), QStringLiteral("P"));

  // Escape accepts: the form has no cancel.
  QTest::keyClick(Box(form, "txtCliente1"), Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  ASSERT_TRUE(controller.returned().has_value());
  // The town is joined to the country box text with "·|·", so "1100-053 Lisboa" and "P" give
  // "1100-053 Lisboa·|·P".
  EXPECT_EQ(controller.returned()->town, QStringLiteral("1100-053 Lisboa·|·P"));
}

// "123456780" is a number NifNoValido rejects. Each accept asks a question, and the fake dialogs
// answer "No" and then "Si".
TEST(ClientEntryDialog, AMalformedNifKeepsTheFormOpenWhenTheOperatorSaysNo) {
  ClientShop shop;
  shop.run.portugueseMode = true;
  shop.dialogs.answers = {QStringLiteral("No"), QStringLiteral("Si")};
  ClientEntryController controller(shop.context());
  controller.open(
      {QStringLiteral("123456780"), QString(), QString(), QStringLiteral("Porto (PT)")});
  ClientEntryDialog form(controller);
  ShowActive(form);
  // The first accept gets "No": the form stays open and the focus goes back to the key box.
  Click(form, QStringLiteral("ImageAceptar"));
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(Box(form, "txtTelefono")->hasFocus());
  // The second accept gets "Si" and the form closes; two questions were shown in all.
  Click(form, QStringLiteral("ImageAceptar"));
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(shop.dialogs.shown.size(), 2u);
}

TEST(ClientEntryDialog, DetailsPagesReplaceTheBoxesAndTheDateBoxIsNormalised) {
  ClientShop shop;
  ClientEntryController controller(shop.context());
  controller.open({QStringLiteral("600123456"), QString(), QString(), QString()});
  ClientEntryDialog form(controller);
  ShowActive(form);
  auto* info = form.findChild<QLabel*>(QStringLiteral("lblInfoAdicional"));
  EXPECT_FALSE(info->isVisible());
  // The details page replaces the entry boxes with the info label.
  Click(form, QStringLiteral("lblMasInfo"));
  EXPECT_TRUE(info->isVisible());
  EXPECT_FALSE(Box(form, "txtCliente1")->isVisible());
  EXPECT_TRUE(info->text().endsWith(QStringLiteral("Prefiere factura en A5")));
  Click(form, QStringLiteral("lblMasInfo2"));
  EXPECT_TRUE(info->text().startsWith(QStringLiteral("Datos fidelización")));
  Click(form, QStringLiteral("ImageVerRegalos"));
  EXPECT_TRUE(form.findChild<QWidget*>(QStringLiteral("picRegalos"))->isVisible());
  Click(form, QStringLiteral("LabelCancelar"));
  EXPECT_FALSE(form.findChild<QWidget*>(QStringLiteral("picRegalos"))->isVisible());
  // Five presses of lblMenosInfo bring back the entry boxes from the second details page.
  for (int back = 0; back < 5; ++back) {
    Click(form, QStringLiteral("lblMenosInfo"));
  }
  EXPECT_FALSE(info->isVisible());
  EXPECT_TRUE(Box(form, "txtCliente1")->isVisible());

  QLineEdit* date = Box(form, "txtCliente5");
  date->setFocus();
  // Leaving the box normalises the date: the day and month are padded to two digits, the dots
  // become slashes and the year keeps its last two digits, so "5.3.2025" becomes "05/03/25".
  QTest::keyClicks(date, QStringLiteral("5.3.2025"));
  Box(form, "txtCliente6")->setFocus();
  EXPECT_EQ(date->text(), QStringLiteral("05/03/25"));
}

TEST(RunClientEntry, EscapeHandsBackThePrefilledLinesAndTheWindowFrameHandsBackNothing) {
  ClientShop shop;
  const std::array<QString, 4> lines = {QStringLiteral("1"), QStringLiteral("Ana"),
                                        QStringLiteral("Rua"), QStringLiteral("Faro")};
  // A zero-delay shot fires only once RunClientEntry has entered the modal loop, so the active
  // modal widget is the form.
  QTimer::singleShot(0, [] {
    QWidget* form = QApplication::activeModalWidget();
    ASSERT_NE(form, nullptr);
    QTest::keyClick(form, Qt::Key_Escape);
  });
  // Escape hands back the prefilled lines unchanged.
  const auto returned = RunClientEntry(lines, shop.context());
  ASSERT_TRUE(returned.has_value());
  EXPECT_EQ(*returned, (ClienteDevuelto{QStringLiteral("1"), QStringLiteral("Ana"),
                                        QStringLiteral("Rua"), QStringLiteral("Faro")}));

  QTimer::singleShot(0, [] {
    auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    form->close();
  });
  // Closing the window through its frame hands back nothing.
  EXPECT_EQ(RunClientEntry(lines, shop.context()), std::nullopt);
}

TEST(ClientEntryDialog, TheFocusTimerAndTheFormsOwnKeys) {
  ClientShop shop;
  ClientEntryController controller(shop.context());
  controller.open({QStringLiteral("600123456"), QString(), QString(), QString()});
  ClientEntryDialog form(controller);
  ShowActive(form);
  Box(form, "txtCliente6")->setFocus();
  // Shortly after opening the key box takes the focus, once.
  EXPECT_TRUE(QTest::qWaitFor([&form] { return Box(form, "txtTelefono")->hasFocus(); }, 2000));
  Box(form, "txtCliente6")->setFocus();
  // After the first move, 300 ms pass with the focus left on txtCliente6, so the timer moves the
  // focus only once.
  QTest::qWait(300);
  EXPECT_TRUE(Box(form, "txtCliente6")->hasFocus());

  // Alt+C loads by key, whichever box has the focus; Alt+A accepts without the NIF check.
  QTest::keyClick(Box(form, "txtCliente6"), Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(Box(form, "txtCliente1")->text(), QStringLiteral("Lucía Fernández Ruiz"));
  QTest::keyClick(Box(form, "txtCliente6"), Qt::Key_A, Qt::AltModifier);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(controller.returned()->name, QStringLiteral("Lucía Fernández Ruiz"));
}
