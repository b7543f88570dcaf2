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
  PrintJobPrinting(const InvoiceEnvironment& environment, InvoiceForms forms, QString workFolder,
                   std::optional<QString> pdfFile);
  ~PrintJobPrinting() override;

  PrintResult print(PageModel& page, const Sale& sale) override;

 private:
  const InvoiceEnvironment& m_environment;
  QString m_workFolder;
  std::optional<QString> m_pdfFile;
  InvoiceForms m_forms;
};

} // namespace invoice
