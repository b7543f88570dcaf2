/*
 * Lists the installed printer names and the default printer's name from Qt's printer information.
 */
#include "invoice/output/SystemPrinters.h"

#include <QPrinterInfo>

namespace invoice {

InstalledPrinters SystemPrinters() {
  return {QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName()};
}

} // namespace invoice
