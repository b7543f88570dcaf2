#include "app/AppRun.h"

#include "app/InvoiceStandIn.h"
#include "services/CommandLine.h"
#include "services/Dialogs.h"
#include "services/RunSettings.h"
#include "services/store/Store.h"
#include "startup/ConnectionSettingsReader.h"
#include "startup/StartupSequence.h"
#include "startup/StartupTexts.h"
#include "startup/StoreFoldersReader.h"

namespace app {

AppRun::AppRun(AppOptions options, QString executableFolder)
    : m_options(std::move(options)), m_executableFolder(std::move(executableFolder)) {}

QString AppRun::applicationFolder() const {
  return m_options.applicationFolder.value_or(m_executableFolder);
}

QString AppRun::windowsFolder() const {
  if (m_options.windowsFolder) {
    return *m_options.windowsFolder;
  }
  const QString windir = qEnvironmentVariable("WINDIR");
  return windir.isEmpty() ? applicationFolder() : windir;
}

ExitCode AppRun::execute(services::Dialogs& dialogs) {
  const services::RunSettings run =
      services::RunSettings::fromCommandLine(services::CommandLine(m_options.fields));
  const auto settings = startup::ReadConnectionSettings(
      applicationFolder(), windowsFolder(), startup::SqlPasswordDefaults::load(applicationFolder()),
      dialogs);
  if (!settings) {
    return ExitCode::Failure;
  }
  switch (startup::StartupSequence(*settings, run, dialogs).runGate()) {
  case startup::GateOutcome::Refused:
    return ExitCode::GateRefused;
  case startup::GateOutcome::StoreUnavailable:
    return ExitCode::StoreUnavailable;
  case startup::GateOutcome::Passed:
    break;
  }
  const auto folders = startup::ReadStoreFolders(windowsFolder(), run.profileFileOrDefault());
  if (!folders) {
    dialogs.message(services::MessageKind::Critical, QString(), folders.error());
    return ExitCode::Failure;
  }
  services::Store store;
  if (const auto opened = store.open(*settings, *folders); !opened) {
    dialogs.message(services::MessageKind::Critical, QString(),
                    startup::TraducirTexto(QStringLiteral("No se pudo abrir la base de datos."),
                                           run.portugueseMode) +
                        QStringLiteral("\r\n\r\n") + opened.error().describe());
    return ExitCode::StoreUnavailable;
  }
  InvoiceStandIn invoice(store, run, dialogs);
  invoice.loadSale();
  if (!m_options.batch) {
    invoice.showWindow();
  }
  return ExitCode::Ok;
}

} // namespace app
