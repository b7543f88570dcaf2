#pragma once

#include "invoice/layout/LayoutFileError.h"
#include "invoice/page/PageModel.h"

#include <QLocale>
#include <QString>

#include <expected>
#include <vector>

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

class LayoutFileRun;

// Runs one layout file of `applicationFolder` (its name found without regard to case) and
// applies its values to the page. A missing file changes nothing. A file that is not a regular
// file, cannot be read, or fails to compile or to run applies nothing; one whose value cannot be
// read back or does not fit its property stops at that value and keeps what it had applied.
std::expected<void, LayoutFileError> ApplyLayoutFile(PageModel& page,
                                                     const QString& applicationFolder,
                                                     LayoutFile file,
                                                     const LayoutFileOptions& options = {});

// The three files in order, as each printing in Portuguese mode does. A failing file is written
// to the diagnostic log with its name, line and error (never shown at the counter), and the next
// file still runs.
void ApplyLayoutFiles(PageModel& page, const QString& applicationFolder,
                      const LayoutFileOptions& options = {});

// The three files for every sheet of one print job. Each file runs once, at the first sheet, and
// every later sheet gets the values it gave then: the values cannot differ from sheet to sheet,
// and a slow file would otherwise cost its time once a sheet. A failing file is reported once;
// what it applied before its fault is applied again on each sheet, as on the first.
class JobLayoutFiles {
 public:
  explicit JobLayoutFiles(QString applicationFolder, LayoutFileOptions options = {});
  ~JobLayoutFiles();
  JobLayoutFiles(const JobLayoutFiles&) = delete;
  JobLayoutFiles& operator=(const JobLayoutFiles&) = delete;

  void apply(PageModel& page);

 private:
  void start(PageModel& page);

  QString m_applicationFolder;
  LayoutFileOptions m_options;
  bool m_started = false;
  std::vector<LayoutFileRun> m_runs;
};

} // namespace invoice
