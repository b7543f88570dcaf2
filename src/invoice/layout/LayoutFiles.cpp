/*
 * Finds, runs and applies the shop's three layout files to a page, either for one call or, through
 * JobLayoutFiles, for a whole print job. LayoutFileRun::start prepares one file and yields an
 * error, an empty optional for a missing file, or a run whose apply writes its values to the page.
 * JobLayoutFiles keeps the runs it started at the first sheet and replays them on each later
 * sheet, so its first apply call is the one that starts the files.
 */
#include "invoice/layout/LayoutFiles.h"

#include "invoice/layout/LayoutFileApplier.h"
#include "invoice/layout/LayoutFileRun.h"
#include "invoice/layout/LayoutFileTargets.h"
#include "script/Engine.h"
#include "script/SourceText.h"
#include "services/Clock.h"
#include "services/FileLookup.h"

#include <QDebug>

#include <array>

namespace invoice {

namespace {

constexpr std::array<LayoutFile, 3> FileOrder{LayoutFile::Header, LayoutFile::Detail,
                                              LayoutFile::Footer};

void report(const LayoutFileError& error) {
  qWarning().noquote() << error.toString();
}

} // namespace

QString LayoutFileName(LayoutFile file) {
  switch (file) {
  case LayoutFile::Header:
    return QStringLiteral("A4A5personalizadaC.txt");
  case LayoutFile::Detail:
    return QStringLiteral("A4A5personalizadaD.txt");
  case LayoutFile::Footer:
    return QStringLiteral("A4A5personalizadaP.txt");
  }
  // Reached only for a value outside the three enumerators, and gives an empty name.
  return {};
}

std::expected<void, LayoutFileError> ApplyLayoutFile(PageModel& page,
                                                     const QString& applicationFolder,
                                                     LayoutFile file,
                                                     const LayoutFileOptions& options) {
  auto run = LayoutFileRun::start(applicationFolder, file, options);
  if (!run) {
    return std::unexpected(run.error());
  }
  // An absent file is not an error: the page is left as it was.
  if (!run->has_value()) {
    return {};
  }
  return (*run)->apply(page);
}

void ApplyLayoutFiles(PageModel& page, const QString& applicationFolder,
                      const LayoutFileOptions& options) {
  JobLayoutFiles(applicationFolder, options).apply(page);
}

JobLayoutFiles::JobLayoutFiles(QString applicationFolder, LayoutFileOptions options)
    : m_applicationFolder(std::move(applicationFolder)), m_options(std::move(options)) {}

JobLayoutFiles::~JobLayoutFiles() = default;

void JobLayoutFiles::apply(PageModel& page) {
  // The first call starts every file against this sheet; each later call only replays the kept
  // runs.
  if (!m_started) {
    start(page);
    return;
  }
  for (LayoutFileRun& run : m_runs) {
    // A fault here is the one reported at the first sheet, met again at the same value.
    static_cast<void>(run.apply(page));
  }
}

// Files run in order, each applied before the next runs, as a later file may restyle what an
// earlier one set.
void JobLayoutFiles::start(PageModel& page) {
  m_started = true;
  for (const LayoutFile file : FileOrder) {
    auto run = LayoutFileRun::start(m_applicationFolder, file, m_options);
    if (!run) {
      report(run.error());
      continue;
    }
    if (!run->has_value()) {
      continue;
    }
    if (const auto applied = (*run)->apply(page); !applied) {
      report(applied.error());
    }
    // A run whose apply failed is still kept, so what it set before its fault is replayed on later
    // sheets. Files that failed to start, or are absent, are left out, and later sheets skip them.
    m_runs.push_back(std::move(**run));
  }
}

} // namespace invoice
