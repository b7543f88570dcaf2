#pragma once

#include "invoice/layout/LayoutFileError.h"
#include "invoice/page/PageModel.h"

#include <QLocale>
#include <QString>

#include <expected>

namespace services {
class Clock;
}

namespace invoice {

// The shop's three layout files, each a small script that restyles one band of the page, in the
// order they are applied.
enum class LayoutFile {
  Header, // A4A5personalizadaC.txt: title, number, date, client and seller blocks
  Detail, // A4A5personalizadaD.txt: free labels, the lines grid, free lines
  Footer, // A4A5personalizadaP.txt: foot texts, tax breakdown, totals
};

QString LayoutFileName(LayoutFile file);

struct LayoutFileOptions {
  // Numbers in the files' values are read in this locale, as the scripts print them.
  QLocale locale;
  // Date, Time and Now inside a file; nullptr: the computer's clock.
  const services::Clock* clock = nullptr;
};

// Runs one layout file of `applicationFolder` (its name found without regard to case) and
// applies its values to the page. A missing file changes nothing. A file that fails to compile,
// to run, to be read back or whose value does not fit its property stops at that point and keeps
// what it had applied.
std::expected<void, LayoutFileError> ApplyLayoutFile(PageModel& page,
                                                     const QString& applicationFolder,
                                                     LayoutFile file,
                                                     const LayoutFileOptions& options = {});

// The three files in order, as each printing in Portuguese mode does. A failing file is written
// to the diagnostic log with its name, line and error (never shown at the counter), and the next
// file still runs.
void ApplyLayoutFiles(PageModel& page, const QString& applicationFolder,
                      const LayoutFileOptions& options = {});

} // namespace invoice
