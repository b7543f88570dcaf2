/*
 * Tests QueryPickerDialog by finding its child widgets by object name and driving them with QTest
 * clicks and keystrokes. OpenPicker builds the fixture, loads and activates a PickerController,
 * then builds and shows the dialog over it. The tests then read the grid model and the
 * controller's tag, texto and look. The last two tests build the controller by hand to vary the
 * settings or the context.
 */
#include "pickers/QueryPickerDialog.h"

#include "pickers/PickerController.h"
#include "pickers/PickerFixture.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using pickers::PickerController;
using pickers::QueryPickerDialog;
using pickers_test::PickerFixture;

// EXPECT rather than ASSERT, so a missing widget records a failure and returns nullptr; callers
// must check before dereferencing.
template <typename Widget> Widget* Find(const QDialog& dialog, const char* name) {
  auto* widget = dialog.findChild<Widget*>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

// Click asserts the button exists before clicking, since Find alone does not stop the test.
void Click(const QDialog& dialog, const char* name) {
  auto* button = Find<QPushButton>(dialog, name);
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
}

// The picker as the launcher hands it to the window: loaded and activated.
struct OpenPicker {
  PickerFixture fixture;
  // Declared before dialog, so the dialog, which is built from *picker, is destroyed first.
  std::unique_ptr<PickerController> picker;
  std::unique_ptr<QueryPickerDialog> dialog;

  explicit OpenPicker(pickers::PickerProperties properties, bool keyColumn = false) {
    // Set before the controller is created, so it is built with the key-column switch in place.
    fixture.run.clientSwitch37 = keyColumn;
    picker = std::make_unique<PickerController>(fixture.context(), std::move(properties));
    picker->formLoad();
    picker->formActivate();
    dialog = std::make_unique<QueryPickerDialog>(*picker);
    dialog->show();
  }
  QTableView* grid() { return Find<QTableView>(*dialog, "dbg"); }
};

// Every touch button must be at least 40 pixels each way; the client fixture lists six rows.
TEST(QueryPickerDialog, TouchSizedAndTitledWithItsCaption) {
  OpenPicker open(pickers_test::ClientListProperties());
  EXPECT_EQ(open.dialog->windowTitle(), QStringLiteral("Consulta de Cliente"));
  for (const char* name : {"cmd_0", "cmd_1", "cmd_2", "cmd_3", "lblAmenos", "lblAmas"}) {
    auto* button = Find<QPushButton>(*open.dialog, name);
    ASSERT_NE(button, nullptr);
    EXPECT_GE(button->height(), 40) << name;
    EXPECT_GE(button->width(), 40) << name;
  }
  EXPECT_GE(open.grid()->verticalHeader()->defaultSectionSize(), 40)
      << "the stored 330-twip rows are too small for a finger";
  EXPECT_EQ(open.grid()->model()->rowCount(), 6);
  EXPECT_EQ(Find<QPushButton>(*open.dialog, "cmd_0")->text(), QStringLiteral("Aceptar"));
}

TEST(QueryPickerDialog, TypingNarrowsTheListAndAcceptTakesTheChosenRow) {
  OpenPicker open(pickers_test::ClientListProperties());
  auto* search = Find<QLineEdit>(*open.dialog, "txt");
  QTest::keyClicks(search, QStringLiteral("600111"));
  // Typing "600111" leaves two rows; the click on row 1 picks the second of them.
  ASSERT_EQ(open.grid()->model()->rowCount(), 2);
  const QRect second = open.grid()->visualRect(open.grid()->model()->index(1, 1));
  QTest::mouseClick(open.grid()->viewport(), Qt::LeftButton, {}, second.center());
  Click(*open.dialog, "cmd_0");
  EXPECT_EQ(open.dialog->result(), QDialog::Accepted);
  // Tag "1" marks an accepted pick, and texto holds the chosen row's key.
  EXPECT_EQ(open.picker->tag(), QStringLiteral("1"));
  EXPECT_EQ(open.picker->texto(), QStringLiteral("600111333"));
}

TEST(QueryPickerDialog, CancelButtonCancels) {
  OpenPicker open(pickers_test::ClientListProperties());
  Click(*open.dialog, "cmd_1");
  EXPECT_EQ(open.dialog->result(), QDialog::Rejected);
  // Cancel leaves tag "0".
  EXPECT_EQ(open.picker->tag(), QStringLiteral("0"));
}

TEST(QueryPickerDialog, KeyboardButtonFillsTheSearchBoxAndSearches) {
  OpenPicker open(pickers_test::ClientListProperties());
  // The on-screen keyboard's answer "O'Bri" reaches the search box as "OBri", with the apostrophe
  // dropped, and matches no row in column 1.
  open.fixture.keyboard.answer = QStringLiteral("O'Bri");
  auto* columns = Find<QComboBox>(*open.dialog, "cboColumnas");
  columns->setCurrentIndex(1);
  // setCurrentIndex does not emit activated, so it is emitted by hand to switch the search column.
  emit columns->activated(1);
  Click(*open.dialog, "cmd_3");
  EXPECT_EQ(Find<QLineEdit>(*open.dialog, "txt")->text(), QStringLiteral("OBri"));
  EXPECT_EQ(open.grid()->model()->rowCount(), 0);
}

TEST(QueryPickerDialog, LettersTypedOnTheGridGoOnWithTheSearch) {
  OpenPicker open(pickers_test::ClientListProperties());
  open.grid()->setFocus();
  // Keys typed on the grid are forwarded to the search box; "62" leaves one row.
  QTest::keyClicks(open.grid(), QStringLiteral("62"));
  EXPECT_EQ(Find<QLineEdit>(*open.dialog, "txt")->text(), QStringLiteral("62"));
  EXPECT_EQ(open.grid()->model()->rowCount(), 1);
}

TEST(QueryPickerDialog, FontStepsChangeTheGridAndTheKeyLabelStrikesTheKeyColumn) {
  OpenPicker open(pickers_test::ClientListProperties(), true);
  const int before = open.grid()->font().pointSize();
  Click(*open.dialog, "lblAmas");
  Click(*open.dialog, "lblAmas");
  Click(*open.dialog, "lblAmenos");
  // Two steps up and one down give a net change of one point.
  EXPECT_EQ(open.grid()->font().pointSize(), before + 1);
  auto* key = Find<QPushButton>(*open.dialog, "lblID");
  ASSERT_TRUE(key->isVisible());
  Click(*open.dialog, "lblID");
  EXPECT_TRUE(open.picker->look().keyStruckThrough);
  // Clicking lblID sets keyStruckThrough and strikes out column 0 of the grid.
  EXPECT_TRUE(open.grid()->model()->index(0, 0).data(Qt::FontRole).value<QFont>().strikeOut());
}

TEST(QueryPickerDialog, InstalledPrinterListHidesTheSearch) {
  PickerFixture fixture;
  fixture.setSetting("qbx", "PERSONALIZACIÓN GENERAL", "PEDIR IMPRESORA", "S");
  fixture.installedPrinters = {QStringLiteral("Caja"), QStringLiteral("Oficina")};
  PickerController picker(fixture.context(), pickers_test::PrinterProperties());
  picker.formLoad();
  picker.formActivate();
  QueryPickerDialog dialog(picker);
  dialog.show();
  EXPECT_FALSE(Find<QLineEdit>(dialog, "txt")->isVisible());
  // The list shows the two installed printers; accepting without a click takes the first row,
  // "Caja".
  EXPECT_EQ(Find<QTableView>(dialog, "dbg")->model()->rowCount(), 2);
  Click(dialog, "cmd_0");
  EXPECT_EQ(picker.texto(), QStringLiteral("Caja"));
}

TEST(QueryPickerDialog, NoKeyboardButtonWithoutATextEntry) {
  PickerFixture fixture;
  pickers::PickerContext context = fixture.context();
  // With no text entry in the context, the keyboard button is hidden while cmd_2 stays visible.
  context.descriptionEntry = nullptr;
  PickerController picker(context, pickers_test::ClientListProperties());
  picker.formLoad();
  QueryPickerDialog dialog(picker);
  dialog.show();
  EXPECT_FALSE(Find<QPushButton>(dialog, "cmd_3")->isVisible());
  EXPECT_TRUE(Find<QPushButton>(dialog, "cmd_2")->isVisible());
}

} // namespace
