#pragma once

#include "pickers/PickerPresenter.h"

#include <QString>

#include <optional>

namespace pickers {

// A batch run opens no window: the picker takes the row whose result value is the run's pick,
// and is cancelled when the run gives none or no row has it.
class BatchPickerPresenter : public PickerPresenter {
 public:
  explicit BatchPickerPresenter(std::optional<QString> pick) : m_pick(std::move(pick)) {}
  void present(PickerController& picker) override;

 private:
  std::optional<QString> m_pick;
};

} // namespace pickers
