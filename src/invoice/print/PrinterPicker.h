#pragma once

#include <QString>

#include <optional>

namespace invoice {

// Lets the operator pick the printer from the terminal's printer list; no choice: nullopt.
class PrinterPicker {
 public:
  virtual ~PrinterPicker() = default;
  virtual std::optional<QString> pickPrinter() = 0;
};

// Until the touch picker exists: the operator is never asked and picks nothing.
class NoPrinterPicker : public PrinterPicker {
 public:
  std::optional<QString> pickPrinter() override { return std::nullopt; }
};

} // namespace invoice
