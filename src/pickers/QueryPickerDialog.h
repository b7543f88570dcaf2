#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace pickers {

class PickerController;
class PickerRowsModel;

// frmConsultaTactil on screen: search box and column list, the grid, font steps and the large
// accept and cancel buttons. Every action goes to the controller; the window only shows its state.
class QueryPickerDialog : public QDialog {
  Q_OBJECT

 public:
  explicit QueryPickerDialog(PickerController& picker, QWidget* parent = nullptr);

  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PickerController& m_picker;
  PickerRowsModel* m_model = nullptr;
  QLabel* m_searchCaption = nullptr;
  QLineEdit* m_search = nullptr;
  QComboBox* m_columns = nullptr;
  QTableView* m_grid = nullptr;
  QPushButton* m_keyStrike = nullptr;
  QLabel* m_total = nullptr;

  QWidget* buildSearchRow();
  QWidget* buildGrid();
  QWidget* buildButtonRow();
  QPushButton* makeButton(const QString& caption, const QString& objectName, QWidget* parent);
  void showRows();
  void applyLook();
  void acceptRow();
  void showSearchText();
};

} // namespace pickers
