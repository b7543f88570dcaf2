#pragma once

#include "invoice/print/PrinterPicker.h"
#include "pickers/PickerContext.h"

namespace pickers {
class PickerPresenter;
}

namespace app {

// The print job's printer picker: the touch picker on the terminal's printer list, shown the way
// the run shows pickers (a window, or the batch run's --pick).
class PickerPrinterPicker : public invoice::PrinterPicker {
 public:
  PickerPrinterPicker(pickers::PickerContext context, pickers::PickerPresenter& presenter)
      : m_context(std::move(context)), m_presenter(presenter) {}

  std::optional<QString> pickPrinter() override;

 private:
  pickers::PickerContext m_context;
  pickers::PickerPresenter& m_presenter;
};

} // namespace app
