/*
 * Shows a picker controller as a modal touch window with three parts: a search row, the grid of
 * rows, and a button row for font size, key strike-through, the row count, accept and cancel. Each
 * operator action calls the controller first and then redraws from it. showRows redraws the rows
 * and the selection, and applyLook redraws fonts, heights and widths; the grid model only reads
 * the controller. Column widths travel both ways: pixels on screen and twips in the controller, at
 * 15 twips per pixel. Letters and digits typed on the grid are steered into the search box.
 */
#include "pickers/QueryPickerDialog.h"

#include "pickers/PickerController.h"
#include "pickers/PickerRowsModel.h"

#include <QColor>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace pickers {

namespace {

// A finger needs about this much; rows and buttons never get smaller.
constexpr int TouchTarget = 48;
// Pixel floor used by applyLook for both row height and header height.
constexpr int SmallestRow = 40;
constexpr int ButtonWidth = 170;
// Converts stored twips to screen pixels and back: 3000 twips is 200 pixels.
constexpr int TwipsPerPixel = 15;
// Pixel widths for columns with no stored width; the key column gets the narrower one.
constexpr int DefaultColumnWidth = 260;
constexpr int KeyColumnWidth = 100;
constexpr int SearchButtonWidth = 150;
// The stored header sizes suit a mouse screen; below this a caption is hard to read from arm's
// length.
constexpr int SmallestHeaderFont = 12;

QFont TouchFont(int pointSize, bool bold = false) {
  QFont font;
  font.setPointSize(pointSize);
  font.setBold(bold);
  return font;
}

// Only a single plain digit or ASCII letter counts. Ctrl or Alt chords, keys that produce no text
// or several characters, and letters outside A–Z such as accented ones are left to the grid.
bool IsSearchKey(const QKeyEvent* key) {
  const QString text = key->text();
  if (text.size() != 1 || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    return false;
  }
  const QChar character = text.front().toUpper();
  return (character >= u'0' && character <= u'9') || (character >= u'A' && character <= u'Z');
}

} // namespace

QueryPickerDialog::QueryPickerDialog(PickerController& picker, QWidget* parent)
    : QDialog(parent), m_picker(picker) {
  setObjectName(QStringLiteral("frmConsultaTactil"));
  setWindowTitle(m_picker.caption());
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(10);
  layout->addWidget(buildSearchRow());
  layout->addWidget(buildGrid(), 1);
  layout->addWidget(buildButtonRow());
  // showRows and applyLook run only after all three rows exist, because they use the grid, the
  // count label and the key button.
  showRows();
  applyLook();
  resize(1024, 720);
  // The search box takes the focus when searching is possible, so typing on a physical keyboard
  // goes straight into it; otherwise the grid takes the focus.
  if (m_picker.searchVisible()) {
    m_search->setFocus();
  } else {
    m_grid->setFocus();
  }
}

QPushButton* QueryPickerDialog::makeButton(const QString& caption, const QString& objectName,
                                           QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(objectName);
  button->setFont(TouchFont(16, true));
  button->setMinimumHeight(TouchTarget + 16);
  // The button is not auto-default, so Enter in the search box is left to returnPressed and does
  // not click a button.
  button->setAutoDefault(false);
  button->setFocusPolicy(Qt::NoFocus); // the search box keeps the physical keyboard
  return button;
}

QWidget* QueryPickerDialog::buildSearchRow() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  m_searchCaption = new QLabel(m_picker.translated(QStringLiteral("Buscar")), row);
  m_searchCaption->setObjectName(QStringLiteral("Label1"));
  m_searchCaption->setFont(TouchFont(16, true));

  m_search = new QLineEdit(row);
  m_search->setObjectName(QStringLiteral("txt"));
  m_search->setFont(TouchFont(20));
  m_search->setMinimumHeight(TouchTarget + 8);
  m_search->setText(m_picker.searchText());
  // textEdited fires only on the operator's own edits and not on setText, so showSearchText and
  // the grid's key forwarding do not loop back into the controller.
  connect(m_search, &QLineEdit::textEdited, this, [this](const QString& text) {
    m_picker.setSearchText(text);
    showRows();
  });
  connect(m_search, &QLineEdit::returnPressed, this, &QueryPickerDialog::acceptRow);

  m_columns = new QComboBox(row);
  m_columns->setObjectName(QStringLiteral("cboColumnas"));
  m_columns->setFont(TouchFont(16));
  m_columns->setMinimumSize(200, TouchTarget + 8);
  m_columns->addItems(m_picker.searchColumnEntries());
  m_columns->setCurrentIndex(m_picker.searchColumn());
  // activated fires only when the operator chooses an entry, so setting the remembered entry above
  // runs no search.
  connect(m_columns, &QComboBox::activated, this, [this](int entry) {
    m_picker.chooseSearchColumn(entry);
    showRows();
  });

  auto* searchButton =
      makeButton(m_picker.translated(QStringLiteral("Buscar")), QStringLiteral("cmd_2"), row);
  connect(searchButton, &QPushButton::clicked, this, [this] {
    m_picker.search();
    showRows();
  });
  auto* keyboardButton = makeButton(QStringLiteral("Teclado"), QStringLiteral("cmd_3"), row);
  keyboardButton->setVisible(m_picker.hasKeyboard());
  for (auto* button : {searchButton, keyboardButton}) {
    button->setMinimumWidth(SearchButtonWidth);
  }
  connect(keyboardButton, &QPushButton::clicked, this, [this] {
    // Only a typed text changes anything; a cancelled keyboard leaves the box and the rows as they
    // were.
    if (m_picker.openKeyboard()) {
      showSearchText();
      showRows();
    }
  });

  layout->addWidget(m_searchCaption);
  layout->addWidget(m_search, 1);
  layout->addWidget(m_columns);
  layout->addWidget(searchButton);
  layout->addWidget(keyboardButton);
  // The installed printers are listed whole: there is nothing to search.
  row->setVisible(m_picker.searchVisible());
  return row;
}

QWidget* QueryPickerDialog::buildGrid() {
  m_model = new PickerRowsModel(m_picker, this);
  m_grid = new QTableView(this);
  m_grid->setObjectName(QStringLiteral("dbg"));
  m_grid->setModel(m_model);
  m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
  m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_grid->setAlternatingRowColors(true);
  m_grid->setWordWrap(false);
  m_grid->verticalHeader()->hide();
  m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  m_grid->horizontalHeader()->setStretchLastSection(true);
  m_grid->horizontalHeader()->setHighlightSections(false);
  m_grid->installEventFilter(this);
  // The selection model exists only once a model is set, so setModel must come before this
  // connect.
  connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { m_picker.setCurrentRow(current.row()); });
  connect(m_grid, &QTableView::doubleClicked, this, [this] { acceptRow(); });
  connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    m_picker.sortByColumn(column);
    showRows();
  });
  connect(m_grid->horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int column, int, int width) {
            // A width of 0, as for a hidden column, is not stored. A drag to 200 pixels stores
            // 3000 twips.
            if (width > 0) {
              m_picker.setColumnWidth(column, width * TwipsPerPixel);
            }
          });
  return m_grid;
}

QWidget* QueryPickerDialog::buildButtonRow() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* smaller = makeButton(QStringLiteral("A-"), QStringLiteral("lblAmenos"), row);
  auto* larger = makeButton(QStringLiteral("A+"), QStringLiteral("lblAmas"), row);
  for (auto* step : {smaller, larger}) {
    step->setMinimumWidth(TouchTarget + 24);
  }
  connect(smaller, &QPushButton::clicked, this, [this] {
    m_picker.shrinkFont();
    applyLook();
  });
  connect(larger, &QPushButton::clicked, this, [this] {
    m_picker.growFont();
    applyLook();
  });
  m_keyStrike = makeButton(QStringLiteral("ID"), QStringLiteral("lblID"), row);
  m_keyStrike->setMinimumWidth(TouchTarget + 24);
  // The button is shown only when the grid has a key column to strike through.
  m_keyStrike->setVisible(m_picker.hasKeyColumn());
  connect(m_keyStrike, &QPushButton::clicked, this, [this] {
    m_picker.toggleKeyStruckThrough();
    applyLook();
  });
  m_total = new QLabel(row);
  m_total->setObjectName(QStringLiteral("lblTotal"));
  m_total->setFont(TouchFont(14));

  auto* accept =
      makeButton(m_picker.translated(QStringLiteral("Aceptar")), QStringLiteral("cmd_0"), row);
  auto* cancel =
      makeButton(m_picker.translated(QStringLiteral("Cancelar")), QStringLiteral("cmd_1"), row);
  for (auto* button : {accept, cancel}) {
    button->setMinimumWidth(ButtonWidth);
  }
  connect(accept, &QPushButton::clicked, this, &QueryPickerDialog::acceptRow);
  // Cancel goes through the reject override, so the controller records the cancel as well.
  connect(cancel, &QPushButton::clicked, this, &QueryPickerDialog::reject);

  layout->addWidget(smaller);
  layout->addWidget(larger);
  layout->addWidget(m_keyStrike);
  layout->addSpacing(12);
  layout->addWidget(m_total);
  layout->addStretch(1);
  layout->addWidget(accept);
  layout->addWidget(cancel);
  return row;
}

void QueryPickerDialog::showSearchText() {
  // The box is rewritten only when its text differs, so the caret stays put when the text already
  // matches.
  if (m_search->text() != m_picker.searchText()) {
    m_search->setText(m_picker.searchText());
  }
}

void QueryPickerDialog::showRows() {
  m_model->reload();
  const auto& columns = m_picker.gridColumns();
  for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
    m_grid->setColumnHidden(column, !columns[column].visible);
  }
  const int current = m_picker.currentRow();
  // A current row of -1 selects nothing. Selecting a row emits currentRowChanged, which sets that
  // same row back into the controller.
  if (current >= 0) {
    m_grid->selectRow(current);
    m_grid->scrollTo(m_model->index(current, 0));
  }
  m_total->setText(QString::number(m_picker.rows().size()));
}

void QueryPickerDialog::applyLook() {
  const GridLook& look = m_picker.look();
  const QFont detail = TouchFont(look.detailFontSize);
  m_grid->setFont(detail);
  QHeaderView* header = m_grid->horizontalHeader();
  header->setFont(TouchFont(std::max(look.headerFontSize, SmallestHeaderFont), true));
  const int fitting = QFontMetrics(detail).height() + 12;
  m_grid->verticalHeader()->setDefaultSectionSize(
      std::max({SmallestRow, fitting, look.rowHeightTwips / TwipsPerPixel}));
  header->setMinimumHeight(SmallestRow);

  const QSignalBlocker blocker(header); // widths set here are not the operator's own
  for (int column = 0; column < static_cast<int>(look.columnWidthsTwips.size()); ++column) {
    const auto twips = look.columnWidthsTwips[column];
    const bool key = column == 0 && m_picker.hasKeyColumn();
    // A stored width is converted to pixels (3000 twips gives 200 px). Without one, the key column
    // gets 100 px and every other column 260 px.
    m_grid->setColumnWidth(column, twips ? *twips / TwipsPerPixel
                                         : (key ? KeyColumnWidth : DefaultColumnWidth));
  }
  if (look.headerRgb) {
    const QColor colour(QRgb(*look.headerRgb));
    // Dark headers (lightness below 128) get white captions and light ones get black, so captions
    // stay readable on the stored colour.
    const QColor text = colour.lightness() < 128 ? Qt::white : Qt::black;
    header->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; color: "
                                         "%2; padding: 4px; border: 1px solid #808080; }")
                              .arg(colour.name(), text.name()));
  }
  QFont strike = m_keyStrike->font();
  strike.setStrikeOut(look.keyStruckThrough);
  m_keyStrike->setFont(strike);
  m_model->reload();
  showRows();
}

void QueryPickerDialog::acceptRow() {
  // The widths on screen are what the terminal keeps for the client list.
  for (int column = 0; column < m_model->columnCount(); ++column) {
    // Hidden columns keep their stored widths instead of taking their on-screen width of 0.
    if (!m_grid->isColumnHidden(column)) {
      m_picker.setColumnWidth(column, m_grid->columnWidth(column) * TwipsPerPixel);
    }
  }
  // accept() returns false when no row is current, and the window then stays open.
  if (m_picker.accept()) {
    QDialog::accept();
  }
}

void QueryPickerDialog::reject() {
  // QDialog routes Esc and closing the window to reject, so these cancels reach the controller
  // too.
  m_picker.cancel();
  QDialog::reject();
}

bool QueryPickerDialog::eventFilter(QObject* watched, QEvent* event) {
  // This applies only while searching is shown; on the installed printer list the grid keeps its
  // own keys.
  if (watched == m_grid && event->type() == QEvent::KeyPress && m_picker.searchVisible()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (IsSearchKey(key)) {
      // Typing on the grid goes on with the search.
      m_search->setText(m_search->text() + key->text());
      // setText does not fire textEdited, so the controller has to be told here.
      m_picker.setSearchText(m_search->text());
      showRows();
      m_search->setFocus();
      // Consuming the key stops the grid's own keyboard search from also moving the selection.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

} // namespace pickers
