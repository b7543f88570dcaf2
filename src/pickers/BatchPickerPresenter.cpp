/*
 * Lets the picker accept the run's pick without opening any window.
 */
#include "pickers/BatchPickerPresenter.h"

#include "pickers/PickerController.h"

namespace pickers {

void BatchPickerPresenter::present(PickerController& picker) {
  picker.pickByResult(m_pick);
}

} // namespace pickers
