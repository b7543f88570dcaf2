#pragma once

#include "invoice/form/InvoiceForms.h"
#include "invoice/print/InvoicePrinting.h"
#include "invoice/print/PrintJob.h"

#include <QString>

#include <optional>

namespace invoice {

class InvoiceController;
struct InvoiceEnvironment;

// The print button's job as the run wires it: the shop's layout files, the form's translation,
// the run's Portuguese conversion and printer picker, and the sheets on a printer or in the tool's
// --pdf file.
class PrintJobPrinting : public InvoicePrinting {
 public:
  // The job reads the controller's run as it stands at each print: the document being browsed
  // changes with the browsing buttons.
  PrintJobPrinting(const InvoiceController& controller, QString workFolder,
                   std::optional<QString> pdfFile);
  ~PrintJobPrinting() override;

  PrintResult print(PageModel& page, const Sale& sale) override;

 private:
  const InvoiceController& m_controller;
  QString m_workFolder;
  std::optional<QString> m_pdfFile;
};

} // namespace invoice
