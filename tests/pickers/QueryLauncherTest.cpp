/*
 * Tests that Consultar opens the right picker for each query kind, using PickerFixture for stored
 * settings and a presenter that stands in for the operator. Each test writes settings into a fresh
 * fixture, calls Consultar and then checks what the presenter saw: table, caption, visible
 * columns, search column and font size. It also checks what Consultar returned or wrote back into
 * the settings. The last test swaps in BatchPickerPresenter to show that a batch run picks or
 * cancels without showing any dialog.
 */
#include "pickers/QueryLauncher.h"

#include "pickers/BatchPickerPresenter.h"
#include "pickers/PickerController.h"
#include "pickers/PickerFixture.h"
#include "pickers/PickerPresenter.h"

#include <gtest/gtest.h>

namespace {

using pickers::Consultar;
using pickers_test::PickerFixture;

// Setting group names: tests use General in the "qbx" store and Local in the "profile" store.
const QString General = QStringLiteral("PERSONALIZACIÓN GENERAL");
const QString Local = QStringLiteral("PERSONALIZACIÓN LOCAL");

// Stands in for the operator: notes what the picker showed, may choose another search column,
// then accepts the row with the given result or cancels.
class RecordingPresenter : public pickers::PickerPresenter {
 public:
  // Left empty, the picker keeps the search column it opened with.
  std::optional<int> chooseColumn;
  // Empty by default, so an unconfigured presenter gives Consultar no answer, as the first test's
  // EXPECT_FALSE expects.
  std::optional<QString> pick;

  // Lets tests prove whether a picker was shown at all, for example zero for an unknown kind.
  int presented = 0;
  pickers::PickerProperties properties;
  QString caption;
  QStringList visibleCaptions;
  // Captured before chooseColumn is applied, so it holds the column the picker opened with.
  int searchColumn = -1;
  QStringList firstColumn;
  int detailFontSize = 0;

  void present(pickers::PickerController& picker) override {
    ++presented;
    properties = picker.properties();
    caption = picker.caption();
    visibleCaptions.clear();
    for (const auto& column : picker.gridColumns()) {
      if (column.visible) {
        visibleCaptions << column.caption;
      }
    }
    searchColumn = picker.searchColumn();
    // Taken before the pick, so it lists the rows as first shown.
    firstColumn = pickers_test::ColumnValues(picker);
    detailFontSize = picker.look().detailFontSize;
    if (chooseColumn) {
      picker.chooseSearchColumn(*chooseColumn);
    }
    picker.pickByResult(pick);
  }
};

// One case per row: the kind passed to Consultar, the language, the "TRASPASO CLIENTES" and "PEDIR
// IMPRESORA" flags, and the expected table, caption and visible column captions.
struct CaptionCase {
  QString kind;
  bool portuguese;
  bool clientsMoved;
  bool askPrinter;
  QString tabla;
  QString caption;
  QStringList visibleCaptions;
};

TEST(QueryLauncher, EachKindOpensItsPickerWithItsCaptions) {
  const CaptionCase cases[] = {
      {"Impresoras",
       false,
       false,
       false,
       "Impresoras",
       "Consulta de Impresoras",
       {"Tipo", "Impresora"}},
      {"Impresoras", false, false, true, "Impresoras", "Consulta de Impresoras", {"Impresora"}},
      {"Impresoras", true, false, true, "Impresoras", "Consulta de Impresoras", {"Impresora"}},
      {"Clientes",
       false,
       true,
       false,
       "Clientes",
       "Consulta de Cliente",
       {"Móvil", "Nombre", "Libre 3"}},
      {"Clientes",
       false,
       false,
       false,
       "ClientesOld",
       "Consulta de Cliente",
       {"Móvil", "Libre 2", "Libre 3"}},
      {"Clientes",
       true,
       true,
       false,
       "Clientes",
       "Consulta de Cliente",
       {"NC", "Nombre", "Livre 3"}},
      {"Clientes",
       true,
       false,
       false,
       "ClientesOld",
       "Consulta de Cliente",
       {"NC", "Livre 2", "Livre 3"}},
  };
  // A fresh fixture per case keeps one case's settings out of the next.
  for (const CaptionCase& test : cases) {
    SCOPED_TRACE((test.kind + u' ' + test.tabla + (test.portuguese ? " PT" : " ES")).toStdString());
    PickerFixture fixture;
    fixture.run.portugueseMode = test.portuguese;
    // This flag picks the table: "S" gives Clientes, "N" gives ClientesOld, as the cases show.
    fixture.setSetting("master", "TRASPASO CLIENTES", "HECHO", test.clientsMoved ? "S" : "N");
    fixture.setSetting("qbx", General, "PEDIR IMPRESORA", test.askPrinter ? "S" : "N");
    // The expected captions show that the key caption is used only in Spanish mode ("NC" in
    // Portuguese), and that DATO CLIENTE 1 names a column only on the Clientes table.
    fixture.setSetting("qbx", General, "CLAVE CLIENTE", "Móvil");
    fixture.setSetting("qbx", General, "DATO CLIENTE 1", "Nombre");
    RecordingPresenter presenter;
    EXPECT_FALSE(Consultar(fixture.context(), presenter, test.kind, std::nullopt, "QBX"));
    EXPECT_EQ(presenter.presented, 1);
    EXPECT_EQ(presenter.properties.tabla, test.tabla);
    EXPECT_EQ(presenter.caption, test.caption);
    EXPECT_EQ(presenter.visibleCaptions, test.visibleCaptions);
    // Only printers with PEDIR IMPRESORA set drop the fixed list; for example, Impresoras with
    // askPrinter expects false and every Clientes case expects true.
    EXPECT_EQ(presenter.properties.listaFija, !(test.kind == "Impresoras" && test.askPrinter));
  }
}

TEST(QueryLauncher, EmptyClientKeyCaptionIsTelephoneAndStoredOnlyInSpanishMode) {
  for (const bool portuguese : {false, true}) {
    PickerFixture fixture;
    fixture.run.portugueseMode = portuguese;
    fixture.setSetting("master", "TRASPASO CLIENTES", "HECHO", "S");
    RecordingPresenter presenter;
    Consultar(fixture.context(), presenter, "Clientes", std::nullopt, "QBX");
    ASSERT_FALSE(presenter.visibleCaptions.isEmpty());
    EXPECT_EQ(presenter.visibleCaptions.first(), portuguese ? "NC" : "Teléfono");
    // With no stored key caption, Spanish mode shows "Teléfono" and saves it, while Portuguese
    // mode saves nothing.
    EXPECT_EQ(fixture.setting("qbx", General, "CLAVE CLIENTE"),
              portuguese ? std::nullopt : std::optional<QString>("Teléfono"));
  }
}

// The chosen column is stored under Local as "CONSULTATACTIL <kind>" and comes back as
// columnaBusqueda on the next consult of the same kind.
TEST(QueryLauncher, SearchColumnIsRememberedPerKind) {
  PickerFixture fixture;
  fixture.setSetting("master", "TRASPASO CLIENTES", "HECHO", "S");
  RecordingPresenter first;
  first.chooseColumn = 2;
  Consultar(fixture.context(), first, "Clientes", std::nullopt, "QBX");
  EXPECT_EQ(first.searchColumn, 0);
  EXPECT_EQ(fixture.setting("profile", Local, "CONSULTATACTIL Clientes"), "2");

  RecordingPresenter printers;
  Consultar(fixture.context(), printers, "Impresoras", std::nullopt, "QBX");
  EXPECT_EQ(printers.searchColumn, 0);
  // Printers store "0" even though no column was chosen, and this does not overwrite the Clientes
  // entry.
  EXPECT_EQ(fixture.setting("profile", Local, "CONSULTATACTIL Impresoras"), "0");

  RecordingPresenter second;
  Consultar(fixture.context(), second, "Clientes", std::nullopt, "QBX");
  EXPECT_EQ(second.properties.columnaBusqueda, 2);
  EXPECT_EQ(second.searchColumn, 2);
}

TEST(QueryLauncher, UnknownKindShowsNothing) {
  PickerFixture fixture;
  RecordingPresenter presenter;
  presenter.pick = QStringLiteral("600111222");
  // An unknown kind returns nullopt and presents nothing, even with a pick ready.
  EXPECT_EQ(Consultar(fixture.context(), presenter, "Paises", std::nullopt, "QBX"), std::nullopt);
  EXPECT_EQ(presenter.presented, 0);
}

TEST(QueryLauncher, OldClientPickerStartsFromTheCallerBoxAndAnswersTheChosenKey) {
  PickerFixture fixture;
  RecordingPresenter presenter;
  presenter.pick = QStringLiteral("600111333");
  // Without "TRASPASO CLIENTES" the old table is used; the box text "600111" leaves the two rows
  // starting with it.
  const auto chosen =
      Consultar(fixture.context(), presenter, "Clientes", QStringLiteral("600111"), "QBX");
  EXPECT_EQ(presenter.properties.tabla, "ClientesOld");
  EXPECT_EQ(presenter.firstColumn, (QStringList{"600111222", "600111333"}));
  EXPECT_EQ(chosen, QStringLiteral("600111333"));
}

TEST(QueryLauncher, PrinterListIsEightPointsSmaller) {
  PickerFixture fixture;
  RecordingPresenter printers;
  Consultar(fixture.context(), printers, "Impresoras", std::nullopt, "QBX");
  pickers::PickerController plain(fixture.context(), pickers_test::PrinterProperties());
  plain.formLoad();
  // A controller built straight from PrinterProperties serves as the baseline; the launched
  // printer list is 8 points smaller.
  EXPECT_EQ(plain.look().detailFontSize - printers.detailFontSize, 8);
}

TEST(QueryLauncher, BatchRunTakesThePickedPrinterOrCancels) {
  PickerFixture fixture;
  fixture.setSetting("qbx", General, "PEDIR IMPRESORA", "S");
  fixture.installedPrinters = {QStringLiteral("Oficina"), QStringLiteral("Caja")};
  struct Case {
    std::optional<QString> pick;
    std::optional<QString> result;
  };
  // "Almacén" is not an installed printer, so it yields nullopt just like a cancel.
  const Case cases[] = {{"Caja", "Caja"}, {"Almacén", std::nullopt}, {std::nullopt, std::nullopt}};
  for (const Case& test : cases) {
    pickers::BatchPickerPresenter batch(test.pick);
    EXPECT_EQ(Consultar(fixture.context(), batch, "Impresoras", std::nullopt, "QBX"), test.result);
  }
  // No dialog is recorded in any of the three runs.
  EXPECT_TRUE(fixture.dialogs.shown.empty());
}

} // namespace
