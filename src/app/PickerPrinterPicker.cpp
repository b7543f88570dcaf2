#include "app/PickerPrinterPicker.h"

#include "pickers/QueryLauncher.h"

namespace app {

std::optional<QString> PickerPrinterPicker::pickPrinter() {
  // The printer settings of the list belong to this terminal.
  return pickers::Consultar(m_context, m_presenter, QStringLiteral("Impresoras"), std::nullopt,
                            QStringLiteral("PROFILE"));
}

} // namespace app
