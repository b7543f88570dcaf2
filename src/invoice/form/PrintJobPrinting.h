#pragma once

#include "invoice/print/InvoicePrinting.h"
#include "invoice/print/PrintJob.h"

#include <QString>

#include <memory>
#include <optional>

namespace invoice {

class InvoiceController;
struct InvoiceEnvironment;

// The print button's job as the run wires it: the shop's layout files, the form's translation,
// the Portuguese conversion and the printer picker (neither exists yet: the sale prints as loaded,
// on the named or default printer), and the sheets on a printer or in the tool's --pdf file.
class PrintJobPrinting : public InvoicePrinting {
 public:
  PrintJobPrinting(const InvoiceEnvironment& environment, QString workFolder,
                   std::optional<QString> pdfFile);
  ~PrintJobPrinting() override;

  PrintResult print(PageModel& page, const Sale& sale) override;

 private:
  const InvoiceEnvironment& m_environment;
  QString m_workFolder;
  std::optional<QString> m_pdfFile;
  std::unique_ptr<PrintJobConversion> m_conversion;
  std::unique_ptr<PrinterPicker> m_picker;
};

} // namespace invoice
