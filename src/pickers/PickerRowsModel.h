#pragma once

#include <QAbstractTableModel>

namespace pickers {

class PickerController;

// The picker's rows as the grid shows them; reload() after the controller refilled them.
class PickerRowsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit PickerRowsModel(const PickerController& picker, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

  void reload();

 private:
  const PickerController& m_picker;
};

} // namespace pickers
