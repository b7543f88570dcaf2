/*
 * Adapts the controller's rows and grid columns to a Qt table. It keeps only a reference and reads
 * both on every call, so after the controller refills its rows the view must be told through
 * reload(). Display text, right alignment for count columns and the struck-through key font all
 * come from the controller's current state.
 */
#include "pickers/PickerRowsModel.h"

#include "pickers/PickerController.h"

#include <QFont>

namespace pickers {

namespace {
constexpr int CountColumnKind = 4;
}

PickerRowsModel::PickerRowsModel(const PickerController& picker, QObject* parent)
    : QAbstractTableModel(parent), m_picker(picker) {}

int PickerRowsModel::rowCount(const QModelIndex& parent) const {
  // The table is flat: a valid parent means a child level, and that level has no rows.
  return parent.isValid() ? 0 : static_cast<int>(m_picker.rows().size());
}

int PickerRowsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_picker.gridColumns().size());
}

QVariant PickerRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
    return {};
  }
  if (role == Qt::DisplayRole) {
    const QStringList& row = m_picker.rows()[index.row()];
    // A row with fewer fields than there are grid columns shows empty cells instead of reading
    // past its end.
    return index.column() < row.size() ? row[index.column()] : QString();
  }
  if (role == Qt::TextAlignmentRole) {
    const bool count = m_picker.gridColumns()[index.column()].kind == CountColumnKind;
    return QVariant::fromValue(Qt::AlignVCenter | (count ? Qt::AlignRight : Qt::AlignLeft));
  }
  // Only the key column gets a font of its own, with the detail point size, so striking it through
  // does not change its size.
  if (role == Qt::FontRole && index.column() == 0 && m_picker.hasKeyColumn() &&
      m_picker.look().keyStruckThrough) {
    QFont font;
    font.setPointSize(m_picker.look().detailFontSize);
    font.setStrikeOut(true);
    return font;
  }
  return {};
}

QVariant PickerRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
      section >= columnCount()) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  return m_picker.gridColumns()[section].caption;
}

void PickerRowsModel::reload() {
  // An empty reset still makes attached views drop their cached counts and cells and ask again.
  beginResetModel();
  endResetModel();
}

} // namespace pickers
