#include "services/ActivateWindow.h"

#include "services/Dialogs.h"
#include "services/FileLookup.h"

namespace services {

void ActivateWindow(const QString& caption, const QString& applicationFolder, Dialogs& dialogs) {
  if (MarkerFileExists(applicationFolder, QStringLiteral("Dorvan2CashKeeperNoFoco.ocx"))) {
    return;
  }
  if (!dialogs.bringWindowToTop(caption)) {
    dialogs.message(MessageKind::Plain, QStringLiteral("CAJORA A4A5"),
                    QStringLiteral("Sorry, '") + caption + QStringLiteral("' is not running"));
  }
}

} // namespace services
