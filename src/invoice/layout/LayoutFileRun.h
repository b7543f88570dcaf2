#pragma once

#include "invoice/layout/LayoutFileError.h"
#include "invoice/layout/LayoutFiles.h"
#include "invoice/page/PageModel.h"

#include <QHash>
#include <QLocale>
#include <QString>

#include <expected>
#include <memory>
#include <optional>

namespace script {
class Engine;
}

namespace invoice {

// One layout file run once. Its script runs when the file is started; the first application reads
// its variables back and keeps what they gave, so later applications (the further sheets of a
// print job) write the same values without running the script again.
class LayoutFileRun {
 public:
  // Finds, reads and runs `file` of `applicationFolder` (its name matched without regard to
  // case); nullopt when there is no such file. An entry that is not a regular file, cannot be read,
  // or fails to compile or to run is the error, and nothing of it is applied.
  static std::expected<std::optional<LayoutFileRun>, LayoutFileError>
  start(const QString& applicationFolder, LayoutFile file, const LayoutFileOptions& options);

  LayoutFileRun(LayoutFileRun&&) noexcept;
  LayoutFileRun& operator=(LayoutFileRun&&) noexcept;
  ~LayoutFileRun();

  // Writes the file's values onto the page, in its band's order; stops at the first value that
  // fails, keeping what it applied.
  std::expected<void, LayoutFileError> apply(PageModel& page);

 private:
  LayoutFileRun(LayoutFile file, QString code, const LayoutFileOptions& options,
                std::unique_ptr<script::Engine> engine);
  std::expected<QString, LayoutFileError> read(const QString& variable);
  std::expected<QString, LayoutFileError> evaluate(const QString& variable);

  LayoutFile m_file;
  QString m_fileName;
  QString m_code;
  QLocale m_locale;
  // Until the values have been read back once; then released with all the script kept.
  std::unique_ptr<script::Engine> m_engine;
  QHash<QString, std::expected<QString, LayoutFileError>> m_values;
};

} // namespace invoice
