#pragma once

namespace invoice {

class ClientEntry;
class PrinterPicker;
class PrintJobConversion;

// The forms and steps the invoice opens and the run supplies: the client entry form behind the
// client buttons, the printer picker and the Portuguese conversion of the print job. The run owns
// them; the invoice only borrows them.
struct InvoiceForms {
  ClientEntry& clientEntry;
  PrinterPicker& printerPicker;
  PrintJobConversion& conversion;
};

} // namespace invoice
