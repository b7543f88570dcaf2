#pragma once

#include "invoice/print/PrinterSelection.h"

namespace invoice {

// The printers the system has installed (CUPS on Linux, the spooler on Windows).
InstalledPrinters SystemPrinters();

} // namespace invoice
