#pragma once

#include <QString>

namespace services {

class Dialogs;

// Brings the tool's window with exactly this caption to the top, unless the shop switched that off
// with the marker file in the application folder; says so when no such window is open.
void ActivateWindow(const QString& caption, const QString& applicationFolder, Dialogs& dialogs);

} // namespace services
