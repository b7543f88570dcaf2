#pragma once

#include <QStringList>

namespace pickers {

// The device names of the printers installed on this computer, as the printer system lists them.
QStringList InstalledPrinterNames();

} // namespace pickers
