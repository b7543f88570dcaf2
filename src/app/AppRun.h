#pragma once

#include "app/AppOptions.h"
#include "app/ExitCode.h"

namespace services {
class Dialogs;
}

namespace app {

// One run of the tool after its options are read: connection settings, the administrator gate,
// the store, then the invoice.
class AppRun {
 public:
  AppRun(AppOptions options, QString executableFolder);

  ExitCode execute(services::Dialogs& dialogs);

  QString applicationFolder() const;
  QString windowsFolder() const;

 private:
  AppOptions m_options;
  QString m_executableFolder;
};

} // namespace app
