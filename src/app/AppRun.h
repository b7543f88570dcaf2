#pragma once

#include "app/AppOptions.h"
#include "app/ExitCode.h"
#include "services/RunSettings.h"

namespace services {
class Dialogs;
class Store;
struct StoreFolders;
} // namespace services

namespace startup {
class PasswordEntry;
}

namespace invoice {
class InvoiceController;
class PageModel;
} // namespace invoice

namespace app {

// One run of the tool after its options are read: connection settings, the administrator gate,
// the store, then the invoice form, in its window or, in batch mode, straight to its print job.
class AppRun {
 public:
  // `run` is the command line's fields as read once by the caller, which needs them before the run
  // (the dialogs' language).
  AppRun(AppOptions options, services::RunSettings run, QString executableFolder);

  ExitCode execute(services::Dialogs& dialogs, startup::PasswordEntry& passwordEntry);

  QString applicationFolder() const;
  QString windowsFolder() const;

 private:
  ExitCode runInvoice(const services::Store& store, const services::StoreFolders& folders,
                      services::Dialogs& dialogs);
  ExitCode runBatch(invoice::InvoiceController& controller) const;
  ExitCode runBatchTicket(invoice::InvoiceController& controller) const;
  ExitCode runWindow(invoice::InvoiceController& controller, services::Dialogs& dialogs) const;
  [[nodiscard]] bool writePageJson(const invoice::PageModel& page, bool portugueseMode) const;

  AppOptions m_options;
  services::RunSettings m_run;
  QString m_executableFolder;
};

} // namespace app
