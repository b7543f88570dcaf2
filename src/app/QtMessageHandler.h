#pragma once

#include <QString>
#include <QtGlobal>

namespace app {

// Qt's own warnings (a driver's complaint, a broken file name) go through this one handler for the
// whole run: one line each on standard error, in the batch line format, so a batch caller reading
// the lines never meets text it cannot parse. A password field a driver echoes is masked.
void InstallQtMessageHandler();

// The line written for one message of Qt.
QByteArray QtMessageLine(QtMsgType type, const QString& message);

} // namespace app
