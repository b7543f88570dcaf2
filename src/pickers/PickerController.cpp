/*
 * Drives a list picker: it picks a store connection, builds a SELECT over the configured table and
 * columns, and reads the rows as texts into m_rows. It filters the rows by a typed prefix on one
 * visible column. formLoad sets the base condition and the grid look, and formActivate's search
 * then relies on them. Every search, sort or keyboard entry rereads the list through LeerLineas,
 * except the printer list, which is filled from settings or from the installed printers. accept or
 * pickByResult copies the chosen row's result cell into the properties' text and sets the tag to
 * 1; cancel sets it to 0.
 */
#include "pickers/PickerController.h"

#include "pickers/ColumnNames.h"
#include "pickers/DescriptionEntry.h"
#include "pickers/PickerTexts.h"
#include "services/Dialogs.h"
#include "services/FileLookup.h"
#include "services/RunSettings.h"
#include "services/money/Conversions.h"
#include "services/store/BoundQuery.h"
#include "services/store/ConfigStore.h"
#include "services/store/SettingsCatalogue.h"
#include "services/store/Store.h"
#include "services/text/TextFields.h"

#include <algorithm>
#include <utility>

namespace pickers {

namespace settings = services::settings;

namespace {

const QString ClientsTable = QStringLiteral("Clientes");
const QString PrintersTable = QStringLiteral("Impresoras");
const QString OldClientField = QStringLiteral("Cliente1");
const QString DebugMarkerFile = QStringLiteral("cDebugging2.ocx");
// The number of the last debug step, shown only when a read finishes without error.
constexpr int StepCount = 7;
constexpr int SmallestFont = 6;
constexpr int LargestFont = 72;
// Above this a stored width belongs to a look the fixed client list does not take.
constexpr int WidestFixedColumn = 5000;

// A setting that is not a whole number above zero counts as unset, so the caller keeps its
// default.
std::optional<int> PositiveNumber(const QString& text) {
  bool ok = false;
  const int number = text.trimmed().toInt(&ok);
  if (!ok || number <= 0) {
    return std::nullopt;
  }
  return number;
}

std::optional<int> NumberSetting(const services::StoreConnection& profile,
                                 const services::Setting& setting) {
  return PositiveNumber(services::GetConfigValue(profile, setting));
}

// The point-of-sale program keeps colours as Windows writes them: hexadecimal blue-green-red.
std::optional<quint32> ParseWindowsColour(QString text) {
  text = text.trimmed();
  if (text.startsWith(QStringLiteral("&H"), Qt::CaseInsensitive)) {
    text = text.mid(2);
  }
  if (text.endsWith(u'&')) {
    text.chop(1);
  }
  bool ok = false;
  const quint32 bgr = text.toUInt(&ok, 16);
  // A value above 0xFFFFFF would need a fourth byte, which 0xRRGGBB has no room for.
  if (!ok || text.isEmpty() || bgr > 0xFFFFFFu) {
    return std::nullopt;
  }
  // Swaps the blue and red bytes: &H0000FF& is 0xFF in blue-green-red and gives 0xFF0000.
  return ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
}

} // namespace

// The grid columns are built here so that grid indexes work before formLoad; formLoad builds them
// again.
PickerController::PickerController(PickerContext context, PickerProperties properties)
    : m_context(std::move(context)), m_properties(std::move(properties)) {
  buildGridColumns();
}

bool PickerController::isClientList() const {
  return m_properties.tabla == ClientsTable;
}

bool PickerController::isPrinterList() const {
  return m_properties.tabla == PrintersTable;
}

// The key column is an extra first grid column holding the client code as ID. It appears only on
// the client list when either run switch is on, and it shifts every later grid index by one.
bool PickerController::hasKeyColumn() const {
  return isClientList() && (m_context.run.clientSwitch37 || m_context.run.clientSwitch38);
}

QString PickerController::translated(const QString& text) const {
  return TranslatePickerText(text, m_context.run.portugueseMode);
}

QString PickerController::caption() const {
  return translated(QStringLiteral("Consulta de")) + u' ' + m_properties.titulo;
}

// The grid columns follow the select list order of selectStatement, so grid column n reads query
// value n.
void PickerController::buildGridColumns() {
  m_gridColumns.clear();
  if (hasKeyColumn()) {
    m_gridColumns.push_back({QStringLiteral("ID"), QStringLiteral("Cliente"), true, 3});
  }
  for (const PickerColumn& column : m_properties.columns) {
    m_gridColumns.push_back({column.titulo, column.campo, column.visible, column.tipo});
  }
}

void PickerController::formLoad() {
  buildGridColumns();
  m_debugSteps = services::MarkerFileExists(m_context.applicationFolder, DebugMarkerFile);
  // When the AskPrinter setting is S, the list shows this computer's printers and hides the
  // search. Otherwise it shows the printers configured for the terminal.
  if (isPrinterList()) {
    m_installedPrinters = services::GetConfigValue(m_context.store.principal(),
                                                   settings::AskPrinter) == QStringLiteral("S");
    m_searchVisible = !m_installedPrinters;
  }
  const auto& columns = m_properties.columns;
  // Reads the first three columns without a size check, so this expects at least three.
  const bool articleList = columns[0].campo == QStringLiteral("Artículo") &&
                           columns[1].campo == QStringLiteral("DescripciónCorta") &&
                           columns[2].campo == QStringLiteral("Familia");
  // The article list hides the two articles the point-of-sale program keeps for itself.
  m_baseCondition.sql = m_context.run.articleFilter && articleList
                            ? QStringLiteral("Artículo<>'_CONSULTA' AND Artículo<>'_CONSULTA2'")
                            : QStringLiteral("1=1");
  // The launching program's extra condition is SQL by design; kept in parentheses so an OR in it
  // cannot widen the conditions this list adds itself.
  const QString extra = m_context.run.pickerExtraCondition.trimmed();
  if (!extra.isEmpty()) {
    m_baseCondition.sql += QStringLiteral(" AND (") + extra + u')';
  }
  readLook();
  // The first read uses only the base condition; formActivate applies any preset search text
  // afterwards.
  LeerLineas(m_baseCondition);
}

// A search column index out of range falls back to the first visible column. A preset text
// searches at once and replaces the rows read by formLoad.
void PickerController::formActivate() {
  const int entries = static_cast<int>(searchColumnGridIndexes().size());
  m_searchColumn = m_properties.columnaBusqueda >= 0 && m_properties.columnaBusqueda < entries
                       ? m_properties.columnaBusqueda
                       : 0;
  m_searchText = m_properties.texto;
  if (!m_searchText.isEmpty()) {
    runSearch();
  }
}

// Shows "Paso 01" to "Paso 07" only when the debug marker file exists in the application folder.
void PickerController::step(int number) const {
  if (m_debugSteps) {
    m_context.dialogs.message(services::MessageKind::Information,
                              translated(QStringLiteral("Aviso al usuario")),
                              QStringLiteral("Paso %1").arg(number, 2, 10, QChar(u'0')));
  }
}

void PickerController::reportBadColumn(const QString& name) {
  // Once per picker: the search runs again on every key.
  if (m_badColumnReported) {
    return;
  }
  m_badColumnReported = true;
  m_context.dialogs.message(services::MessageKind::Critical,
                            translated(QStringLiteral("Aviso al usuario")),
                            translated(QStringLiteral("leyendo las líneas")) + u'\n' +
                                QStringLiteral("Columna no válida: ") + name);
}

// Otherwise the origin property chooses the store: QBX the main store, PROFILE the profile store,
// anything else the data store.
const services::StoreConnection& PickerController::connection() const {
  // The client file lives in the data store and past sales with the old client table in the
  // main store, whatever store the caller names.
  if (isClientList()) {
    return m_context.store.data();
  }
  if (m_properties.columns[0].campo == OldClientField) {
    return m_context.store.principal();
  }
  if (m_properties.origen == QStringLiteral("QBX")) {
    return m_context.store.principal();
  }
  if (m_properties.origen == QStringLiteral("PROFILE")) {
    return m_context.store.profile();
  }
  return m_context.store.data();
}

// Fills `values` with the parameters to bind, in the order their placeholders appear in the
// returned SQL.
QString PickerController::selectStatement(const SqlCondition& condition,
                                          QVariantList& values) const {
  if (m_properties.columns[0].campo == OldClientField) {
    // Clients of past sales and of the old client table, each once.
    values = condition.values + condition.values;
    return QStringLiteral("SELECT Cliente1,Cliente2,Cliente3 FROM Facturas WHERE ") +
           condition.sql +
           QStringLiteral(" AND Cliente1<>'' UNION SELECT Cliente1,Cliente2,Cliente3 FROM "
                          "ClientesOld WHERE ") +
           condition.sql + QStringLiteral(" AND Cliente1<>'' ORDER BY 1");
  }
  QStringList fields;
  // The ID alias is read by position into the key grid column that buildGridColumns puts first.
  if (hasKeyColumn()) {
    fields << QStringLiteral("Cliente AS ID");
  }
  for (const PickerColumn& column : m_properties.columns) {
    // A field is placed as written, DISTINCT included; LeerLineas has checked every field before
    // this runs.
    fields << column.campo.trimmed();
  }
  values = condition.values;
  QString sql = QStringLiteral("SELECT ") + fields.join(u',') + QStringLiteral(" FROM ") +
                m_properties.tabla + QStringLiteral(" WHERE ") + condition.sql;
  if (isClientList()) {
    sql += QStringLiteral(" AND Libre1<>''");
  }
  // m_sortField only ever holds a name that SearchableColumn accepted in sortByColumn.
  if (!m_sortField.isEmpty()) {
    sql += QStringLiteral(" ORDER BY ") + m_sortField +
           (m_sortAscending ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
  }
  return sql;
}

// Rereads the list under `condition` and remembers it, so a later sort can repeat it. Returns
// false, after a message to the operator, when a name fails the check or the query fails.
bool PickerController::LeerLineas(const SqlCondition& condition) {
  step(1);
  m_rows.clear();
  m_currentRow = -1;
  m_lastCondition = condition;
  if (isPrinterList()) {
    fillPrinters();
    m_currentRow = m_rows.empty() ? -1 : 0;
    return true;
  }
  // Names reach the statement as text, so each must be a bare column name.
  const bool oldClients = m_properties.columns[0].campo == OldClientField;
  if (!oldClients) {
    if (!IsPlainColumnName(m_properties.tabla)) {
      reportBadColumn(m_properties.tabla);
      return false;
    }
    for (const PickerColumn& column : m_properties.columns) {
      if (!IsSelectableColumn(column.campo)) {
        reportBadColumn(column.campo);
        return false;
      }
    }
  }
  step(2);
  const services::StoreConnection& store = connection();
  step(3);
  QVariantList values;
  const QString sql = selectStatement(condition, values);
  step(4);
  auto query = services::RunBoundQuery(store, sql, values);
  QString failure;
  if (!query) {
    failure = query.error();
  } else {
    step(5);
    // Each row holds one text per grid column, taken by position from the query and turned into
    // text by NzText.
    const int columnCount = static_cast<int>(m_gridColumns.size());
    while (query->next()) {
      QStringList row;
      row.reserve(columnCount);
      for (int column = 0; column < columnCount; ++column) {
        row << services::NzText(query->value(column));
      }
      m_rows.push_back(std::move(row));
    }
    // A failure while stepping through the result shows only through lastError once the loop
    // stops.
    if (query->lastError().isValid()) {
      failure = query->lastError().text();
    }
  }
  step(6);
  // The first row becomes current whenever any row was read, even after a failure.
  m_currentRow = m_rows.empty() ? -1 : 0;
  if (!failure.isEmpty()) {
    // What was read before the failure stays in the list.
    m_context.dialogs.message(services::MessageKind::Critical,
                              translated(QStringLiteral("Aviso al usuario")),
                              translated(QStringLiteral("leyendo las líneas")) + u'\n' + failure);
    return false;
  }
  step(StepCount);
  return true;
}

// Installed-printer rows carry the device name in the first cell. Configured rows carry the role
// (TICKET, COCINA or the two kitchen names from settings) and then the printer. A role with no
// printer set is skipped.
void PickerController::fillPrinters() {
  if (m_installedPrinters) {
    const QStringList names =
        m_context.installedPrinters ? m_context.installedPrinters() : QStringList();
    for (const QString& name : names) {
      m_rows.push_back({name, QString(), QString()});
    }
    return;
  }
  const services::StoreConnection& profile = m_context.store.profile();
  const std::pair<QString, services::Setting> configured[] = {
      {QStringLiteral("TICKET"), settings::TicketPrinterDriver},
      {QStringLiteral("COCINA"), settings::KitchenPrinterDriver},
      {services::GetConfigValue(profile, settings::KitchenName2), settings::KitchenPrinterDriver2},
      {services::GetConfigValue(profile, settings::KitchenName3), settings::KitchenPrinterDriver3},
  };
  for (const auto& [kind, setting] : configured) {
    const QString printer = services::GetConfigValue(profile, setting);
    if (!printer.isEmpty()) {
      m_rows.push_back({kind, printer, QString()});
    }
  }
}

// Any index outside the rows clears the selection to -1, which accept refuses.
void PickerController::setCurrentRow(int row) {
  m_currentRow = row >= 0 && row < static_cast<int>(m_rows.size()) ? row : -1;
}

// Only visible grid columns are offered for search, so an entry number maps to the grid index at
// that position. With the key column and a hidden second column, entries 0 and 1 are grid columns
// 0 and 2.
std::vector<int> PickerController::searchColumnGridIndexes() const {
  std::vector<int> indexes;
  for (int column = 0; column < static_cast<int>(m_gridColumns.size()); ++column) {
    if (m_gridColumns[column].visible) {
      indexes.push_back(column);
    }
  }
  return indexes;
}

QStringList PickerController::searchColumnEntries() const {
  QStringList entries;
  for (const int column : searchColumnGridIndexes()) {
    entries << m_gridColumns[column].caption;
  }
  return entries;
}

std::optional<QString> PickerController::searchField(int entry) {
  const std::vector<int> indexes = searchColumnGridIndexes();
  // The grid has four columns at most; no entry beyond them searches.
  if (entry < 0 || entry >= static_cast<int>(indexes.size()) || entry > 3) {
    return std::nullopt;
  }
  QString name = m_gridColumns[indexes[entry]].field;
  // With the run's search-fields switch on, the client list searches the run's configured columns
  // for entries 0 to 2 instead of the grid's own fields.
  if (isClientList() && m_context.run.clientSearchFromFields && entry <= 2) {
    name = m_context.run.clientSearchColumns[entry];
  }
  // A name that is not plain is reported once, and runSearch then skips the read, leaving the
  // current rows.
  auto column = SearchableColumn(name);
  if (!column) {
    reportBadColumn(name);
  }
  return column;
}

void PickerController::runSearch() {
  // The printer list is not a table: it is listed whole whatever is typed.
  if (isPrinterList() || m_searchText.isEmpty()) {
    LeerLineas(m_baseCondition);
    return;
  }
  const auto field = searchField(m_searchColumn);
  if (!field) {
    return;
  }
  // Only the checked column name enters the SQL text, and the pattern is bound. Typed AB searches
  // with field LIKE ? ESCAPE '!' and AB% as the value.
  LeerLineas(
      m_baseCondition.andAlso({*field + LikeComparison(), {StartsWithPattern(m_searchText)}}));
}

// The entry is stored unchecked; searchField refuses one out of range, so no read happens.
void PickerController::chooseSearchColumn(int entry) {
  m_searchColumn = entry;
  runSearch();
}

// An unchanged text rereads nothing, so a repeated change notice costs no query.
void PickerController::setSearchText(const QString& text) {
  if (text == m_searchText) {
    return;
  }
  m_searchText = text;
  runSearch();
}

void PickerController::search() {
  runSearch();
}

// Returns false when no text entry is wired in or the operator cancels. Otherwise the accepted
// text, passed through RemoveQuotes, becomes the search text and is searched at once.
bool PickerController::openKeyboard() {
  if (m_context.descriptionEntry == nullptr) {
    return false;
  }
  const auto typed = m_context.descriptionEntry->enterDescription(m_searchText);
  if (!typed) {
    return false;
  }
  m_searchText = services::RemoveQuotes(*typed);
  runSearch();
  return true;
}

// The printer list and the old-client list are never sorted. Choosing the sorted column again
// flips the order, and a new column starts ascending. The last condition is reread, so the search
// in force is kept.
void PickerController::sortByColumn(int gridColumn) {
  if (isPrinterList() || m_properties.columns[0].campo == OldClientField || gridColumn < 0 ||
      gridColumn >= static_cast<int>(m_gridColumns.size())) {
    return;
  }
  const auto field = SearchableColumn(m_gridColumns[gridColumn].field);
  if (!field) {
    return;
  }
  m_sortAscending = *field == m_sortField ? !m_sortAscending : true;
  m_sortField = *field;
  LeerLineas(m_lastCondition);
}

// Each call starts from the defaults, and only the client list takes font sizes, row height and
// widths from the profile. Without the key column, a width of WidestFixedColumn or more is
// dropped: a stored 6000 leaves that column to the view. The header colour is read for every list.
void PickerController::readLook() {
  m_look = GridLook();
  m_look.columnWidthsTwips.assign(m_gridColumns.size(), std::nullopt);
  const services::StoreConnection& profile = m_context.store.profile();
  if (isClientList()) {
    m_look.headerFontSize = 10;
    m_look.detailFontSize = 12;
    m_look.rowHeightTwips = 330;
    const bool terminalLook = hasKeyColumn();
    if (terminalLook) {
      m_look.headerFontSize =
          NumberSetting(profile, settings::ClientHeaderFontSize).value_or(m_look.headerFontSize);
      m_look.detailFontSize =
          NumberSetting(profile, settings::ClientDetailFontSize).value_or(m_look.detailFontSize);
      m_look.rowHeightTwips =
          NumberSetting(profile, settings::ClientRowHeight).value_or(m_look.rowHeightTwips);
      m_look.keyStruckThrough =
          services::GetConfigValue(profile, settings::ClientKeyStruck) == QStringLiteral("TACHADO");
    }
    for (std::size_t column = 0; column < m_gridColumns.size(); ++column) {
      const auto width =
          NumberSetting(profile, settings::ClientColumnWidth.withSuffix(QString::number(column)));
      if (width && (terminalLook || *width < WidestFixedColumn)) {
        m_look.columnWidthsTwips[column] = width;
      }
    }
  }
  m_look.headerRgb =
      ParseWindowsColour(services::GetConfigValue(profile, settings::GridHeaderColour));
}

// Writes the client look back to the profile; a column with no width leaves its stored setting as
// it was.
void PickerController::storeLook() const {
  const services::StoreConnection& profile = m_context.store.profile();
  services::SetConfigValue(profile, settings::ClientHeaderFontSize,
                           QString::number(m_look.headerFontSize));
  services::SetConfigValue(profile, settings::ClientDetailFontSize,
                           QString::number(m_look.detailFontSize));
  services::SetConfigValue(profile, settings::ClientRowHeight,
                           QString::number(m_look.rowHeightTwips));
  for (std::size_t column = 0; column < m_look.columnWidthsTwips.size(); ++column) {
    if (const auto width = m_look.columnWidthsTwips[column]) {
      services::SetConfigValue(profile,
                               settings::ClientColumnWidth.withSuffix(QString::number(column)),
                               QString::number(*width));
    }
  }
  services::SetConfigValue(profile, settings::ClientKeyStruck,
                           m_look.keyStruckThrough ? QStringLiteral("TACHADO")
                                                   : QStringLiteral("NO TACHADO"));
}

// Font changes stay in the look and reach the profile only when a client row is accepted.
void PickerController::growFont() {
  m_look.detailFontSize = std::min(m_look.detailFontSize + 1, LargestFont);
}

void PickerController::shrinkFont() {
  m_look.detailFontSize = std::max(m_look.detailFontSize - 1, SmallestFont);
}

// Widths of zero or less and columns outside the look are ignored.
void PickerController::setColumnWidth(int gridColumn, int twips) {
  if (gridColumn >= 0 && gridColumn < static_cast<int>(m_look.columnWidthsTwips.size()) &&
      twips > 0) {
    m_look.columnWidthsTwips[gridColumn] = twips;
  }
}

// Only a list showing the key column can strike it through.
void PickerController::toggleKeyStruckThrough() {
  if (hasKeyColumn()) {
    m_look.keyStruckThrough = !m_look.keyStruckThrough;
  }
}

// columnaResultado counts the properties' columns, so the key column adds one: result column 0 on
// a client list with the key column reads grid column 1.
int PickerController::resultGridColumn() const {
  // The terminal's printers carry their role in the first column and the printer in the second;
  // the caller wants the printer.
  if (isPrinterList() && !m_installedPrinters && m_properties.columnaResultado == 0) {
    return 1;
  }
  return m_properties.columnaResultado + (hasKeyColumn() ? 1 : 0);
}

// Fails without a current row or when the row has no cell at the result column. A client pick also
// saves the grid look.
bool PickerController::accept() {
  if (m_currentRow < 0 || m_currentRow >= static_cast<int>(m_rows.size())) {
    return false;
  }
  const QStringList& row = m_rows[m_currentRow];
  const int column = resultGridColumn();
  if (column < 0 || column >= row.size()) {
    return false;
  }
  m_properties.texto = row[column];
  if (isClientList()) {
    storeLook();
  }
  // The tag reads 1 after an accepted pick and 0 after a cancel.
  m_tag = QStringLiteral("1");
  return true;
}

void PickerController::cancel() {
  m_tag = QStringLiteral("0");
}

// The first row whose result cell equals the pick exactly is made current and accepted. No pick or
// no matching row cancels the picker.
bool PickerController::pickByResult(const std::optional<QString>& pick) {
  if (pick) {
    const int column = resultGridColumn();
    for (int row = 0; row < static_cast<int>(m_rows.size()); ++row) {
      if (column < m_rows[row].size() && m_rows[row][column] == *pick) {
        setCurrentRow(row);
        return accept();
      }
    }
  }
  cancel();
  return false;
}

} // namespace pickers
