/*
 * Drives PickerController through the same call order each time: construct it from a PickerFixture
 * context and properties, call formLoad, call formActivate when the caller's text should take
 * effect, then search, sort, pick, accept or cancel. The client list is searched with texts full
 * of quotes and wildcards in three setups, and afterwards the row counts of the stores must be
 * unchanged and no dialog shown. Other tests cover the key column, the command-line search
 * columns, the extra condition, the keyboard entry, the look read from and stored to settings,
 * debug steps, read errors, printers, sorting and translation.
 */
#include "pickers/PickerController.h"

#include "pickers/PickerFixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using pickers::PickerController;
using pickers_test::ColumnValues;
using pickers_test::PickerFixture;

// Config group names for the terminal's own settings and for settings shared by all terminals.
const QString Local = QStringLiteral("PERSONALIZACIÓN LOCAL");
const QString General = QStringLiteral("PERSONALIZACIÓN GENERAL");

// The three client lists every hostile search runs against: the plain list, the list with
// clientSwitch38, and the old clients read from ClientesOld.
enum class Mode { ClientList, ClientListWithKey, OldClients };

struct HostileSearch {
  QString column; // caption of the searched column
  QString text;
  // Keys are compared after sorting, so the order given here is ascending.
  QStringList keys; // Libre1 of the rows found, in the list's order
};

// Each text reaches the store as one bound pattern: quotes, "%", "_", "[" and "--" match
// themselves, "*" stands for anything, and no text widens or changes the query.
const HostileSearch HostileSearches[] = {
    {QStringLiteral("Nombre"), QStringLiteral("O'Brien"), {QStringLiteral("600111222")}},
    {QStringLiteral("Nombre"), QStringLiteral("100%"), {QStringLiteral("600111333")}},
    {QStringLiteral("Nombre"), QStringLiteral("A_B"), {QStringLiteral("611_22")}},
    {QStringLiteral("Nombre"), QStringLiteral("x' OR '1'='1"), {}},
    {QStringLiteral("Nombre"), QStringLiteral("'; DELETE FROM Clientes; --"), {}},
    {QStringLiteral("Nombre"), QStringLiteral("1*Natural"), {QStringLiteral("600111333")}},
    {QStringLiteral("Nombre"), QStringLiteral("Corchete [1"), {QStringLiteral("633[1]")}},
    {QStringLiteral("Teléfono"), QStringLiteral("622--"), {QStringLiteral("622--1")}},
    {QStringLiteral("Teléfono"), QStringLiteral("6001113"), {QStringLiteral("600111333")}},
    {QStringLiteral("Teléfono"), QStringLiteral("--"), {}},
};

class HostileSearchTest : public testing::TestWithParam<Mode> {};

TEST_P(HostileSearchTest, FindsExactlyTheMatchingClientsAndChangesNothing) {
  PickerFixture fixture;
  pickers::PickerProperties properties = pickers_test::ClientListProperties();
  int keyColumn = 0;
  // With clientSwitch38 the test reads the Libre1 keys from grid column 1 instead of column 0.
  if (GetParam() == Mode::ClientListWithKey) {
    fixture.run.clientSwitch38 = true;
    keyColumn = 1;
  } else if (GetParam() == Mode::OldClients) {
    properties = pickers_test::OldClientProperties();
  }
  PickerController picker(fixture.context(), properties);
  picker.formLoad();
  picker.formActivate();
  // The data store holds seven clients, but one has no key, so six rows are listed.
  ASSERT_EQ(picker.rows().size(), 6u) << "every client with a key, each once";

  for (const HostileSearch& search : HostileSearches) {
    SCOPED_TRACE(search.text.toStdString());
    // Search columns are chosen by index, so the caption is looked up among the entries the picker
    // offers.
    picker.chooseSearchColumn(
        static_cast<int>(picker.searchColumnEntries().indexOf(search.column)));
    picker.setSearchText(search.text);
    QStringList keys = ColumnValues(picker, keyColumn);
    // Sorting makes the comparison independent of the grid's own row order.
    keys.sort();
    EXPECT_EQ(keys, search.keys);
    // Clearing the text returns to the full list, so each search starts from the same six rows.
    picker.setSearchText(QString());
  }
  EXPECT_TRUE(fixture.dialogs.shown.empty());
  // Seven clients, five invoices and five old clients must all still be there after every search.
  EXPECT_EQ(fixture.rowCount(QStringLiteral("data"), QStringLiteral("Clientes")), 7);
  EXPECT_EQ(fixture.rowCount(QStringLiteral("qbx"), QStringLiteral("Facturas")), 5);
  EXPECT_EQ(fixture.rowCount(QStringLiteral("qbx"), QStringLiteral("ClientesOld")), 5);
}

INSTANTIATE_TEST_SUITE_P(EveryClientList, HostileSearchTest,
                         testing::Values(Mode::ClientList, Mode::ClientListWithKey,
                                         Mode::OldClients));

TEST(PickerController, OldClientsAreListedOnceSortedByKey) {
  PickerFixture fixture;
  PickerController picker(fixture.context(), pickers_test::OldClientProperties());
  picker.formLoad();
  // ClientesOld is read together with past sales, and each key appears once, in ascending string
  // order.
  EXPECT_EQ(ColumnValues(picker),
            (QStringList{"600111222", "600111333", "600999000", "611_22", "622--1", "633[1]"}));
}

TEST(PickerController, KeyColumnLeadsTheClientListAndAcceptAnswersTheClientKey) {
  PickerFixture fixture;
  // clientSwitch37 adds an ID column ahead of the three captioned columns.
  fixture.run.clientSwitch37 = true;
  PickerController picker(fixture.context(), pickers_test::ClientListProperties());
  picker.formLoad();
  picker.formActivate();
  ASSERT_EQ(picker.gridColumns().size(), 4u);
  EXPECT_EQ(picker.gridColumns()[0].caption, QStringLiteral("ID"));
  picker.chooseSearchColumn(0);
  picker.setSearchText(QStringLiteral("3"));
  ASSERT_EQ(picker.rows().size(), 1u);
  // A search on the ID column for "3" finds client 3 alone. Accepting answers tag "1" and the
  // phone column as texto, not the ID.
  EXPECT_EQ(picker.rows()[0], (QStringList{"3", "600999000", "1000 Cosas", "Plaza Tres"}));
  ASSERT_TRUE(picker.accept());
  EXPECT_EQ(picker.tag(), QStringLiteral("1"));
  EXPECT_EQ(picker.texto(), QStringLiteral("600999000"));
}

TEST(PickerController, CancelKeepsTheCallersTextAndAnEmptyListCannotBeAccepted) {
  PickerFixture fixture;
  pickers::PickerProperties properties = pickers_test::ClientListProperties();
  // A caller's text that matches nobody leaves an empty list as soon as the form activates.
  properties.texto = QStringLiteral("nadie");
  PickerController picker(fixture.context(), properties);
  picker.formLoad();
  picker.formActivate();
  EXPECT_TRUE(picker.rows().empty()) << "the caller's text searches at once";
  EXPECT_FALSE(picker.accept());
  EXPECT_TRUE(picker.tag().isEmpty());
  picker.cancel();
  // Cancel sets tag "0" but leaves texto as the caller gave it.
  EXPECT_EQ(picker.tag(), QStringLiteral("0"));
  EXPECT_EQ(picker.texto(), QStringLiteral("nadie"));
}

TEST(PickerController, PickByResultAcceptsTheMatchingRowOrCancels) {
  struct Case {
    std::optional<QString> pick;
    QString tag;
    QString texto;
  };
  // Only an exact value from the result column accepts: "611" is just a prefix of "611_22", so it
  // cancels, as does no pick at all.
  const Case cases[] = {
      {QStringLiteral("611_22"), QStringLiteral("1"), QStringLiteral("611_22")},
      {QStringLiteral("611"), QStringLiteral("0"), QString()},
      {std::nullopt, QStringLiteral("0"), QString()},
  };
  for (const Case& test : cases) {
    PickerFixture fixture;
    fixture.run.clientSwitch37 = true; // the key column must not be taken for the result
    PickerController picker(fixture.context(), pickers_test::ClientListProperties());
    picker.formLoad();
    picker.formActivate();
    EXPECT_EQ(picker.pickByResult(test.pick), test.tag == QStringLiteral("1"));
    EXPECT_EQ(picker.tag(), test.tag);
    EXPECT_EQ(picker.texto(), test.texto);
  }
}

TEST(PickerController, SearchColumnsFromTheCommandLineAreUsedOnlyWhenPlainNames) {
  PickerFixture fixture;
  fixture.run.clientSearchFromFields = true;
  // The middle name is not a plain column name. The other two replace the default search columns,
  // so entry 0 searches Libre3.
  fixture.run.clientSearchColumns = {QStringLiteral("Libre3"), QStringLiteral("Libre2) OR (1=1"),
                                     QStringLiteral("Libre1")};
  PickerController picker(fixture.context(), pickers_test::ClientListProperties());
  picker.formLoad();
  picker.formActivate();
  picker.chooseSearchColumn(0);
  picker.setSearchText(QStringLiteral("Plaza"));
  // "Plaza" appears in the addresses of two clients.
  EXPECT_EQ(ColumnValues(picker), (QStringList{"600999000", "611_22"}));

  picker.chooseSearchColumn(1);
  EXPECT_EQ(picker.rows().size(), 2u) << "a column that is not a plain name is not searched";
  picker.setSearchText(QStringLiteral("Plaz"));
  ASSERT_EQ(fixture.dialogs.shown.size(), 1u) << "told once, not at every key";
  // The prompt names the rejected column, and the store keeps all seven clients.
  EXPECT_TRUE(fixture.dialogs.shown[0].prompt.contains(QStringLiteral("Libre2) OR (1=1")));
  EXPECT_EQ(fixture.rowCount(QStringLiteral("data"), QStringLiteral("Clientes")), 7);
}

TEST(PickerController, PropertiesThatAreNotPlainNamesReadNothing) {
  PickerFixture fixture;
  pickers::PickerProperties properties = pickers_test::ClientListProperties();
  // A table name and a column expression that are not plain names each show one dialog and load no
  // rows.
  properties.tabla = QStringLiteral("Clientes; DROP TABLE Clientes");
  PickerController badTable(fixture.context(), properties);
  badTable.formLoad();
  properties = pickers_test::ClientListProperties();
  properties.columns[2].campo = QStringLiteral("(SELECT Valor FROM Config)");
  PickerController badColumn(fixture.context(), properties);
  badColumn.formLoad();
  EXPECT_TRUE(badTable.rows().empty());
  EXPECT_TRUE(badColumn.rows().empty());
  EXPECT_EQ(fixture.dialogs.shown.size(), 2u);
  EXPECT_EQ(fixture.rowCount(QStringLiteral("data"), QStringLiteral("Clientes")), 7);
}

TEST(PickerController, ExtraConditionNarrowsEverySearchAndCannotWidenTheClientList) {
  PickerFixture fixture;
  // The extra condition contains OR, yet the list keeps only clients with a key and never grows
  // past the six keyed rows.
  fixture.run.pickerExtraCondition = QStringLiteral("Cliente=6 OR Libre3 LIKE 'Calle%'");
  PickerController picker(fixture.context(), pickers_test::ClientListProperties());
  picker.formLoad();
  picker.formActivate();
  EXPECT_EQ(ColumnValues(picker), (QStringList{"600111222", "600111333", "622--1", "633[1]"}))
      << "client 6 has no key and stays out";
  picker.chooseSearchColumn(1);
  picker.setSearchText(QStringLiteral("1"));
  // Column 1 is Nombre, and the search applies on top of the extra condition, leaving one client.
  EXPECT_EQ(ColumnValues(picker), (QStringList{"600111333"}));
}

TEST(PickerController, KeyboardTextWithoutApostrophesBecomesTheSearch) {
  PickerFixture fixture;
  PickerController picker(fixture.context(), pickers_test::ClientListProperties());
  picker.formLoad();
  picker.formActivate();
  picker.setSearchText(QStringLiteral("6"));
  // A keyboard that answers nothing returns false and leaves both the search text and the six rows
  // unchanged.
  fixture.keyboard.answer = std::nullopt;
  EXPECT_FALSE(picker.openKeyboard());
  EXPECT_EQ(picker.searchText(), QStringLiteral("6"));
  EXPECT_EQ(picker.rows().size(), 6u);

  fixture.keyboard.answer = QStringLiteral("6'11");
  EXPECT_TRUE(picker.openKeyboard());
  // The keyboard is given the current search text each time. Its answer loses the apostrophe
  // before the search runs.
  EXPECT_EQ(fixture.keyboard.givenTexts, (QStringList{"6", "6"}));
  EXPECT_EQ(picker.searchText(), QStringLiteral("611"));
  EXPECT_EQ(ColumnValues(picker), (QStringList{"611_22"}));
}

TEST(PickerController, ClientListLookComesFromTheTerminalWithAClientSwitch) {
  PickerFixture fixture;
  // Terminal settings for font sizes, row height, the widths of columns 1 and 2 and a
  // struck-through key, plus a header colour stored as hex.
  fixture.setSetting("profile", Local, QStringLiteral("TAMAÑO LETRA CLIENTE HEAD"), "14");
  fixture.setSetting("profile", Local, QStringLiteral("TAMAÑO LETRA CLIENTE DETALLES"), "18");
  fixture.setSetting("profile", Local, QStringLiteral("ALTO CLIENTE"), "900");
  fixture.setSetting("profile", Local, QStringLiteral("COLUMNAS CLIENTE 1"), "6000");
  fixture.setSetting("profile", Local, QStringLiteral("COLUMNAS CLIENTE 2"), "3000");
  fixture.setSetting("profile", Local, QStringLiteral("ID CLIENTE"), "TACHADO");
  fixture.setSetting("profile", QStringLiteral("Colores"), QStringLiteral("Cabecera"), "FF8000");

  struct Case {
    bool clientSwitch;
    pickers::GridLook look;
  };
  const Case cases[] = {
      {true, {14, 18, 900, {std::nullopt, 6000, 3000, std::nullopt}, true, 0x0080FFu}},
      // Without the switches the look is fixed; only narrower stored widths are taken.
      {false, {10, 12, 330, {std::nullopt, std::nullopt, 3000}, false, 0x0080FFu}},
  };
  for (const Case& test : cases) {
    fixture.run.clientSwitch37 = test.clientSwitch;
    PickerController picker(fixture.context(), pickers_test::ClientListProperties());
    picker.formLoad();
    const pickers::GridLook& look = picker.look();
    EXPECT_EQ(look.headerFontSize, test.look.headerFontSize);
    EXPECT_EQ(look.detailFontSize, test.look.detailFontSize);
    EXPECT_EQ(look.rowHeightTwips, test.look.rowHeightTwips);
    EXPECT_EQ(look.columnWidthsTwips, test.look.columnWidthsTwips);
    EXPECT_EQ(look.keyStruckThrough, test.look.keyStruckThrough);
    EXPECT_EQ(look.headerRgb, test.look.headerRgb);
  }
}

TEST(PickerController, AcceptingAClientStoresTheLookReached) {
  PickerFixture fixture;
  fixture.run.clientSwitch38 = true;
  PickerController picker(fixture.context(), pickers_test::ClientListProperties());
  picker.formLoad();
  picker.formActivate();
  for (int step = 0; step < 100; ++step) {
    // A hundred steps stop at size 72, so the shrink that follows leaves 71.
    picker.growFont();
  }
  EXPECT_EQ(picker.look().detailFontSize, 72) << "the steps stop at a readable size";
  picker.shrinkFont();
  picker.setColumnWidth(2, 4500);
  picker.toggleKeyStruckThrough();
  ASSERT_TRUE(picker.accept());

  // Reads what accept stored in the terminal group, with "(none)" when the row is missing.
  auto stored = [&](const QString& variable) {
    return fixture.setting(QStringLiteral("profile"), Local, variable).value_or("(none)");
  };
  // Untouched parts of the look are stored too: header size 10 and row height 330. Column 2 is
  // stored as 4500, and the toggled key style as "TACHADO".
  EXPECT_EQ(stored(QStringLiteral("TAMAÑO LETRA CLIENTE DETALLES")), QStringLiteral("71"));
  EXPECT_EQ(stored(QStringLiteral("TAMAÑO LETRA CLIENTE HEAD")), QStringLiteral("10"));
  EXPECT_EQ(stored(QStringLiteral("ALTO CLIENTE")), QStringLiteral("330"));
  EXPECT_EQ(stored(QStringLiteral("COLUMNAS CLIENTE 2")), QStringLiteral("4500"));
  EXPECT_EQ(stored(QStringLiteral("ID CLIENTE")), QStringLiteral("TACHADO"));
}

TEST(PickerController, DebugMarkerShowsEveryStepAndNothingWithoutIt) {
  for (const bool marker : {false, true}) {
    PickerFixture fixture;
    if (marker) {
      // An empty file with this name in the store folder is enough to turn the debug steps on.
      QFile file(fixture.stores.folder() + QStringLiteral("/CDEBUGGING2.OCX"));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    PickerController picker(fixture.context(), pickers_test::ClientListProperties());
    picker.formLoad();
    QStringList prompts;
    for (const auto& shown : fixture.dialogs.shown) {
      EXPECT_EQ(shown.kind, services::MessageKind::Information);
      prompts << shown.prompt;
    }
    const QStringList steps = {"Paso 01", "Paso 02", "Paso 03", "Paso 04",
                               "Paso 05", "Paso 06", "Paso 07"};
    // With the marker, loading shows seven information dialogs, one per step; without it, none.
    EXPECT_EQ(prompts, marker ? steps : QStringList());
  }
}

TEST(PickerController, ReadErrorNamesTheStepInTheRunsLanguage) {
  for (const bool portuguese : {false, true}) {
    PickerFixture fixture;
    fixture.run.portugueseMode = portuguese;
    pickers::PickerProperties properties = pickers_test::ClientListProperties();
    // A table missing from the store makes loading fail with one dialog, whose title and opening
    // words follow portugueseMode and whose prompt names the table.
    properties.tabla = QStringLiteral("ClientesPerdidos");
    PickerController picker(fixture.context(), properties);
    picker.formLoad();
    ASSERT_EQ(fixture.dialogs.shown.size(), 1u);
    const auto& shown = fixture.dialogs.shown[0];
    EXPECT_EQ(shown.title, portuguese ? "Aviso ao utilizador" : "Aviso al usuario");
    EXPECT_TRUE(shown.prompt.startsWith(portuguese ? "lendo as linhas" : "leyendo las líneas"));
    EXPECT_TRUE(shown.prompt.contains(QStringLiteral("ClientesPerdidos")));
  }
}

TEST(PickerController, InstalledPrintersAreListedWholeWithoutASearch) {
  PickerFixture fixture;
  // With PEDIR IMPRESORA set to "S" in the shared group, the installed printers are listed in
  // their given order, the search is hidden and the caller's text is ignored.
  fixture.setSetting("qbx", General, QStringLiteral("PEDIR IMPRESORA"), "S");
  fixture.installedPrinters = {QStringLiteral("Oficina_A4"), QStringLiteral("Caja")};
  pickers::PickerProperties properties = pickers_test::PrinterProperties();
  properties.texto = QStringLiteral("x' OR '1'='1");
  PickerController picker(fixture.context(), properties);
  picker.formLoad();
  picker.formActivate();
  EXPECT_FALSE(picker.searchVisible());
  EXPECT_EQ(ColumnValues(picker), (QStringList{"Oficina_A4", "Caja"}));
  EXPECT_TRUE(picker.pickByResult(QStringLiteral("Caja")));
  EXPECT_EQ(picker.texto(), QStringLiteral("Caja"));
}

TEST(PickerController, TerminalPrintersAnswerWithThePrinterNotItsRole) {
  PickerFixture fixture;
  // Terminal printer settings give one row per role, showing the role, the driver and an empty
  // Total.
  fixture.setSetting("profile", General, QStringLiteral("IMPRESORA DRIVER TICKET"), "TM-T20");
  fixture.setSetting("profile", General, QStringLiteral("IMPRESORA DRIVER TICKET COCINA 2"),
                     "Cocina_Fria");
  fixture.setSetting("profile", General, QStringLiteral("NOMBRE COCINA 2"), "PLANCHA");
  PickerController picker(fixture.context(), pickers_test::PrinterProperties());
  picker.formLoad();
  picker.formActivate();
  EXPECT_TRUE(picker.searchVisible());
  ASSERT_EQ(picker.rows().size(), 2u);
  EXPECT_EQ(picker.rows()[0], (QStringList{"TICKET", "TM-T20", ""}));
  EXPECT_EQ(picker.rows()[1], (QStringList{"PLANCHA", "Cocina_Fria", ""}));
  picker.setSearchText(QStringLiteral("'; --"));
  // This search text still leaves both rows listed.
  EXPECT_EQ(picker.rows().size(), 2u);
  picker.setCurrentRow(1);
  ASSERT_TRUE(picker.accept());
  // Accepting row 1 answers with the printer name, not its role PLANCHA.
  EXPECT_EQ(picker.texto(), QStringLiteral("Cocina_Fria"));
}

TEST(PickerController, SortingByAColumnTurnsRoundOnTheSecondClick) {
  PickerFixture fixture;
  PickerController picker(fixture.context(), pickers_test::ClientListProperties());
  picker.formLoad();
  picker.sortByColumn(1);
  EXPECT_EQ(ColumnValues(picker, 1).first(), QStringLiteral("100% Natural"));
  // A second click on the same column reverses the order, so the last name comes first.
  picker.sortByColumn(1);
  EXPECT_EQ(ColumnValues(picker, 1).first(), QStringLiteral("O'Brien Pub"));
}

TEST(PickerController, TextsArePortugueseOnlyInPortugueseMode) {
  PickerFixture fixture;
  PickerController spanish(fixture.context(), pickers_test::ClientListProperties());
  EXPECT_EQ(spanish.caption(), QStringLiteral("Consulta de Cliente"));
  EXPECT_EQ(spanish.translated(QStringLiteral("Buscar")), QStringLiteral("Buscar"));
  fixture.run.portugueseMode = true;
  PickerController portuguese(fixture.context(), pickers_test::ClientListProperties());
  EXPECT_EQ(portuguese.translated(QStringLiteral("Buscar")), QStringLiteral("Pesquisar"));
  EXPECT_EQ(portuguese.translated(QStringLiteral("&Aceptar")), QStringLiteral("Aceitar"));
  EXPECT_EQ(portuguese.translated(QStringLiteral("Seleccione tarifa")),
            QStringLiteral("Seleccione preços"));
  // Unknown texts pass through untranslated, and without portugueseMode every text is returned as
  // given.
  EXPECT_EQ(portuguese.translated(QStringLiteral("Otra cosa")), QStringLiteral("Otra cosa"));
}

} // namespace
