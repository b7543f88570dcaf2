#pragma once

#include "invoice/form/ClientEntry.h"
#include "invoice/print/PrintJobConversion.h"
#include "invoice/print/PrinterPicker.h"

namespace invoice {

// The forms and steps the invoice reaches outside itself, supplied by the run: the windowed run
// gives the touch forms, the batch run and the tests their stand-ins.
struct InvoiceForms {
  ClientEntry& clientEntry;
  PrinterPicker& printerPicker;
  PrintJobConversion& conversion;
};

} // namespace invoice
