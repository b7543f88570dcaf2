#pragma once

#include <QString>
#include <QStringList>

#include <expected>
#include <optional>

namespace app {

// The tool's own options, given before the one argument of "|"-separated fields.
struct AppOptions {
  std::optional<QString> applicationFolder; // --app-dir
  std::optional<QString> windowsFolder;     // --windows-dir
  bool batch = false;                       // --batch
  bool ticket = false;                      // --ticket: in --batch, the ticket button
  QStringList answers;                      // --answers Si,No,...
  std::optional<QString> pdfFile;           // --pdf
  std::optional<QString> pageJsonPath;      // --page-json: the loaded page as JSON, in any run
  std::optional<QString> pick;              // --pick: the row a batch run's picker takes
  bool showHelp = false;
  bool showVersion = false;
  QString fields;

  // `arguments` without the program name.
  static std::expected<AppOptions, QString> parse(const QStringList& arguments);
  static QString usage();
};

} // namespace app
