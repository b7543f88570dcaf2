#include "app/AppOptions.h"
#include "app/AppRun.h"
#include "app/BatchDialogs.h"
#include "app/BatchPasswordEntry.h"
#include "app/ErrorLines.h"
#include "app/KeypadPasswordEntry.h"
#include "app/QtMessageHandler.h"
#include "app/StandardErrorCapture.h"
#include "app/WidgetDialogs.h"
#include "services/CommandLine.h"
#include "services/RunSettings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

QStringList argumentsOf(int argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) {
    arguments << QString::fromLocal8Bit(argv[i]);
  }
  return arguments;
}

QString executableFolder(const char* argv0) {
  // Read before QApplication exists, from /proc on Linux, so the folder does not depend on the
  // current directory.
  const QFileInfo self(QStringLiteral("/proc/self/exe"));
  if (self.exists()) {
    return QFileInfo(self.symLinkTarget()).absolutePath();
  }
  return QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath();
}

bool hasDisplay() {
#ifdef Q_OS_LINUX
  return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
         qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
#else
  return true;
#endif
}

void print(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

} // namespace

int main(int argc, char** argv) {
  const auto options = app::AppOptions::parse(argumentsOf(argc, argv));
  if (!options) {
    print(stderr, QStringLiteral("cajora-a4a5: ") + options.error() + QStringLiteral("\n\n") +
                      app::AppOptions::usage());
    return static_cast<int>(app::ExitCode::Usage);
  }
  if (options->showHelp) {
    print(stdout, app::AppOptions::usage());
    return static_cast<int>(app::ExitCode::Ok);
  }
  if (options->showVersion) {
    print(stdout, QStringLiteral("cajora-a4a5 " CAJORA_VERSION "\n"));
    return static_cast<int>(app::ExitCode::Ok);
  }
  app::InstallTerminateHandler();
  // A batch caller reads standard error line by line: what libraries write there on their own
  // reaches it in the same form as the tool's lines.
  std::optional<app::StandardErrorCapture> capture;
  if (options->batch) {
    capture.emplace();
  }
  app::InstallQtMessageHandler(); // before QApplication, whose own warnings come early
  if (options->batch && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen"); // a batch run needs no display
  }
  if (!hasDisplay()) {
    // Qt would abort without one; say what to do instead.
    print(stderr, QStringLiteral("cajora-a4a5: no hay pantalla disponible; use --batch\n"));
    return static_cast<int>(app::ExitCode::Failure);
  }
  const QString folder = executableFolder(argv[0]);
  QApplication application(argc, argv);
  const auto runSettings =
      services::RunSettings::fromCommandLine(services::CommandLine(options->fields));
  std::unique_ptr<services::Dialogs> dialogs;
  std::unique_ptr<startup::PasswordEntry> passwordEntry;
  if (options->batch) {
    dialogs = std::make_unique<app::BatchDialogs>(options->answers, app::ErrorStream());
    passwordEntry = std::make_unique<app::BatchPasswordEntry>(stdin, app::ErrorStream());
  } else {
    dialogs = std::make_unique<app::WidgetDialogs>(runSettings.portugueseMode);
    passwordEntry = std::make_unique<app::KeypadPasswordEntry>();
  }
  app::AppRun run(*options, runSettings, folder);
  return static_cast<int>(run.execute(*dialogs, *passwordEntry));
}
