#include "app/AppRun.h"

#include "app/RunForms.h"
#include "fiscal/ProcessSigner.h"
#include "invoice/form/InvoiceController.h"
#include "invoice/form/InvoiceWindow.h"
#include "invoice/form/PrintJobPrinting.h"
#include "invoice/layout/LayoutFiles.h"
#include "invoice/layout/LayoutFilesOnPaper.h"
#include "invoice/page/PageElements.h"
#include "invoice/page/PageJson.h"
#include "invoice/page/StoreSettings.h"
#include "invoice/print/PortugueseConversion.h"
#include "pickers/InstalledPrinters.h"
#include "services/Dialogs.h"
#include "services/RunSettings.h"
#include "services/SystemClock.h"
#include "services/store/Store.h"
#include "startup/AdministratorGate.h"
#include "startup/ConnectionSettingsReader.h"
#include "startup/StartupTexts.h"
#include "startup/StoreFoldersReader.h"

namespace app {

AppRun::AppRun(AppOptions options, services::RunSettings run, QString executableFolder)
    : m_options(std::move(options)), m_run(std::move(run)),
      m_executableFolder(std::move(executableFolder)) {}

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

ExitCode AppRun::execute(services::Dialogs& dialogs, startup::PasswordEntry& passwordEntry) {
  const auto settings = startup::ReadConnectionSettings(
      applicationFolder(), windowsFolder(), startup::SqlPasswordDefaults::load(applicationFolder()),
      dialogs);
  if (!settings) {
    return settings.error().storeUnknown ? ExitCode::StoreUnavailable : ExitCode::Failure;
  }
  switch (startup::AdministratorGate(*settings, m_run, dialogs, passwordEntry).run()) {
  case startup::GateOutcome::Refused:
    return ExitCode::GateRefused;
  case startup::GateOutcome::StoreUnavailable:
    return ExitCode::StoreUnavailable;
  case startup::GateOutcome::Passed:
    break;
  }
  const auto folders = startup::ReadStoreFolders(windowsFolder(), m_run.profileFileOrDefault());
  if (!folders) {
    dialogs.message(services::MessageKind::Critical, QString(), folders.error());
    return ExitCode::Failure;
  }
  services::Store store;
  if (const auto opened = store.open(*settings, *folders); !opened) {
    dialogs.message(
        services::MessageKind::Critical, QString(),
        startup::TranslateStartupText(QStringLiteral("No se pudo abrir la base de datos."),
                                      m_run.portugueseMode) +
            QStringLiteral("\r\n\r\n") + opened.error().describe());
    return ExitCode::StoreUnavailable;
  }
  store.deferNewSettings();
  return runInvoice(store, *folders, dialogs);
}

ExitCode AppRun::runInvoice(const services::Store& store, const services::StoreFolders& folders,
                            services::Dialogs& dialogs) {
  invoice::StoreSettings settings(store);
  fiscal::ProcessSigner signer(folders.dataFolder);
  const services::SystemClock clock;
  invoice::PortugueseConversion conversion(
      signer, clock, fiscal::NumberingSwitches::fromRunSettings(m_run), folders.dataFolder);
  RunForms runForms({store, dialogs, m_run, applicationFolder(), m_options.batch, m_options.pick,
                     pickers::InstalledPrinterNames});
  const invoice::InvoiceForms forms{runForms.clientEntry(), runForms.printerPicker(), conversion};
  invoice::InvoiceController controller(
      {store, settings, dialogs, m_run, applicationFolder(), folders.dataFolder}, forms);
  bool pageJsonWritten = true;
  if (m_options.pageJsonPath) {
    controller.onPageLoaded([&](const invoice::PageModel& page) {
      pageJsonWritten = writePageJson(page, m_run.portugueseMode);
    });
  }
  if (const auto loaded = controller.load(); !loaded) {
    return loaded.error().kind == invoice::SaleLoadError::Kind::Store ? ExitCode::StoreUnavailable
                                                                      : ExitCode::Failure;
  }
  invoice::PrintJobPrinting printing(controller, folders.workFolder, m_options.pdfFile);
  controller.setPrinting(&printing);
  const ExitCode invoiceEnd =
      m_options.batch ? runBatch(controller) : runWindow(controller, dialogs);
  return pageJsonWritten ? invoiceEnd : ExitCode::Failure;
}

// The window's road without the window: the same page, its activation, then the print button.
// The caller takes 0 for a printed and marked invoice, so a run that ends without one (the
// activation or the job stopped it, and said why) is a failure. While browsing archived versions
// or pre-tickets the button shows the next document instead of printing: that is its whole job.
ExitCode AppRun::runBatch(invoice::InvoiceController& controller) const {
  if (controller.activate().action == invoice::FormAction::Close) {
    return ExitCode::Failure;
  }
  if (m_options.ticket) {
    return runBatchTicket(controller);
  }
  controller.print();
  const auto& printed = controller.lastPrint();
  const bool done = printed && (printed->outcome == invoice::PrintOutcome::Printed ||
                                printed->outcome == invoice::PrintOutcome::ShowNext);
  return done ? ExitCode::Ok : ExitCode::Failure;
}

// The ticket button instead of the print button. Its end is the sale handed back, or the stop the
// command line asks for once the client is written; while browsing it steps back, which is its
// whole job there.
ExitCode AppRun::runBatchTicket(invoice::InvoiceController& controller) const {
  const bool browsing =
      controller.page().at(invoice::elements::PrintTicket).text == QStringLiteral("<<<");
  const invoice::FormAction action = controller.printTicket();
  if (browsing) {
    return action == invoice::FormAction::Reload ? ExitCode::Ok : ExitCode::Failure;
  }
  const auto& ticket = controller.lastTicket();
  const bool done = ticket && (*ticket == invoice::TicketOutcome::HandedBack ||
                               *ticket == invoice::TicketOutcome::ClientOnly);
  return done ? ExitCode::Ok : ExitCode::Failure;
}

ExitCode AppRun::runWindow(invoice::InvoiceController& controller,
                           services::Dialogs& dialogs) const {
  invoice::InvoiceWindow window(controller, dialogs, applicationFolder());
  window.exec();
  return ExitCode::Ok;
}

// For the people who write layout files: the page as the printing would lay it out, which in
// Portuguese mode includes the shop's layout files.
bool AppRun::writePageJson(const invoice::PageModel& page, bool portugueseMode) const {
  invoice::PageModel laidOut = page;
  if (invoice::LayoutFilesApplyOnPaper(portugueseMode)) {
    invoice::ApplyLayoutFiles(laidOut, applicationFolder());
  }
  const auto written = invoice::WritePageJson(laidOut, *m_options.pageJsonPath);
  if (!written) {
    qCritical().noquote() << written.error();
  }
  return written.has_value();
}

} // namespace app
