/*
 * Shows the picker as a modal QueryPickerDialog; exec returns once the window closes.
 */
#include "pickers/DialogPickerPresenter.h"

#include "pickers/PickerController.h"
#include "pickers/QueryPickerDialog.h"

namespace pickers {

void DialogPickerPresenter::present(PickerController& picker) {
  QueryPickerDialog dialog(picker, m_parent);
  dialog.exec();
}

} // namespace pickers
