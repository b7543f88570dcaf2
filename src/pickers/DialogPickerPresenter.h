#pragma once

#include "pickers/PickerPresenter.h"

class QWidget;

namespace pickers {

// The windowed run: the picker as a modal touch window.
class DialogPickerPresenter : public PickerPresenter {
 public:
  explicit DialogPickerPresenter(QWidget* parent = nullptr) : m_parent(parent) {}
  void present(PickerController& picker) override;

 private:
  QWidget* m_parent;
};

} // namespace pickers
