#pragma once

#include <QString>

namespace invoice {

// Why a layout file stopped part-way: the file, the line of the fault when the script knows it,
// and what went wrong. What the file applied before the fault stays on the page.
struct LayoutFileError {
  QString fileName;
  int line = 0; // 0: the fault is in a value read back from the file, not at one of its lines
  QString message;

  // One line for the diagnostic log, in the shop's language.
  QString toString() const;
};

} // namespace invoice
