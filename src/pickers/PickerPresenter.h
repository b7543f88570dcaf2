#pragma once

namespace pickers {

class PickerController;

// Shows a loaded picker to the operator until it is accepted or cancelled: a window in the
// windowed run, the run's own answer in a batch run.
class PickerPresenter {
 public:
  virtual ~PickerPresenter() = default;
  virtual void present(PickerController& picker) = 0;
};

} // namespace pickers
