/*
 * Lists the installed printers' names through Qt's QPrinterInfo.
 */
#include "pickers/InstalledPrinters.h"

#include <QPrinterInfo>

namespace pickers {

QStringList InstalledPrinterNames() {
  return QPrinterInfo::availablePrinterNames();
}

} // namespace pickers
