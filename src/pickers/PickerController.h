#pragma once

#include "pickers/GridLook.h"
#include "pickers/PickerContext.h"
#include "pickers/PickerProperties.h"
#include "pickers/SqlCondition.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace services {
class StoreConnection;
}

namespace pickers {

// One column of the grid as shown: the three columns of the properties, preceded on the client
// list by the client key when a client switch of the run is on.
struct GridColumn {
  QString caption;
  QString field;
  bool visible = true;
  int kind = 3;
};

// frmConsultaTactil: the touch list the operator picks a client or a printer from. Holds the
// rows, the search and the grid look; the dialog only shows them. Every typed text reaches the
// store as a bound value; column names are checked to be plain names first.
class PickerController {
 public:
  PickerController(PickerContext context, PickerProperties properties);

  PickerProperties& properties() { return m_properties; }
  const PickerProperties& properties() const { return m_properties; }

  // Captions and the first fill.
  void formLoad();
  // Window title, search column and search text; a search text given by the caller filters the
  // list at once.
  void formActivate();
  // Runs the query of the current kind with `condition` and refills the rows; false (after
  // telling the operator) when the rows could not all be read.
  bool LeerLineas(const SqlCondition& condition);

  QString caption() const;
  QString translated(const QString& text) const;
  bool isClientList() const;
  bool isPrinterList() const;
  bool hasKeyColumn() const;
  // False for the installed printers, which are not searched.
  bool searchVisible() const { return m_searchVisible; }

  const std::vector<GridColumn>& gridColumns() const { return m_gridColumns; }
  const std::vector<QStringList>& rows() const { return m_rows; }
  int currentRow() const { return m_currentRow; }
  void setCurrentRow(int row);

  // The entries of the search column list (captions of the shown columns) and the chosen one.
  QStringList searchColumnEntries() const;
  int searchColumn() const { return m_searchColumn; }
  // Choosing another column searches again at once.
  void chooseSearchColumn(int entry);
  const QString& searchText() const { return m_searchText; }
  // Every change of the search text narrows the list to the rows whose search column starts
  // with it.
  void setSearchText(const QString& text);
  // The search button.
  void search();
  // The keyboard button: the text typed there, without apostrophes, becomes the search text and
  // is searched. False when nothing was typed (cancelled, or no text entry).
  bool openKeyboard();
  bool hasKeyboard() const { return m_context.descriptionEntry != nullptr; }
  // Sorts by a grid column (again: the other way round) and reads the rows again.
  void sortByColumn(int gridColumn);

  const GridLook& look() const { return m_look; }
  GridLook& look() { return m_look; }
  // One point larger or smaller, within readable bounds.
  void growFont();
  void shrinkFont();
  void setColumnWidth(int gridColumn, int twips);
  void toggleKeyStruckThrough();

  // Takes the current row's result value into `texto`; on the client list the grid look is
  // stored for this terminal. False when there is no row to take.
  bool accept();
  void cancel();
  // Without a window: accepts the row whose result value is `pick`, cancels when there is no
  // such row or no pick.
  bool pickByResult(const std::optional<QString>& pick);
  // "1" accepted, "0" cancelled, empty while open.
  const QString& tag() const { return m_tag; }
  const QString& texto() const { return m_properties.texto; }

 private:
  PickerContext m_context;
  PickerProperties m_properties;
  std::vector<GridColumn> m_gridColumns;
  std::vector<QStringList> m_rows;
  int m_currentRow = -1;
  int m_searchColumn = 0;
  QString m_searchText;
  bool m_searchVisible = true;
  bool m_installedPrinters = false;
  bool m_debugSteps = false;
  bool m_badColumnReported = false;
  SqlCondition m_baseCondition;
  SqlCondition m_lastCondition;
  QString m_sortField;
  bool m_sortAscending = true;
  GridLook m_look;
  QString m_tag;

  void buildGridColumns();
  void readLook();
  void storeLook() const;
  void step(int number) const;
  void reportBadColumn(const QString& name);
  std::optional<QString> searchField(int entry);
  std::vector<int> searchColumnGridIndexes() const;
  void runSearch();
  void fillPrinters();
  int resultGridColumn() const;
  const services::StoreConnection& connection() const;
  QString selectStatement(const SqlCondition& condition, QVariantList& values) const;
};

} // namespace pickers
