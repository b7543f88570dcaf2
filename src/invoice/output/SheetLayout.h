#pragma once

#include "invoice/render/SheetOutput.h"

#include <QPageLayout>

namespace invoice {

// The sheet a job prints on, with margins small enough that the wide page (7765 twips high) fits an
// A5 landscape sheet. In standard mode, so a printer that needs larger margins keeps its own
// minimum and leaves out what falls outside.
QPageLayout SheetLayout(const SheetFormat& format);

} // namespace invoice
