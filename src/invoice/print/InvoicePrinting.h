#pragma once

#include "invoice/print/PrintJob.h"

namespace invoice {

class PageModel;
struct Sale;

// The print button's job as the invoice form starts it; the run decides where the sheets go.
class InvoicePrinting {
 public:
  virtual ~InvoicePrinting() = default;
  // Runs the job on the page as it stands (the operator's client lines included). In the browsing
  // modes the same button steps to the next document.
  virtual PrintResult print(PageModel& page, const Sale& sale) = 0;
};

} // namespace invoice
