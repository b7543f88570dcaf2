#include "app/QtMessageHandler.h"

#include "app/BatchDialogs.h"
#include "app/ErrorLines.h"
#include "services/store/StoreError.h"

#include <cstdio>

namespace app {

namespace {

QString kindName(QtMsgType type) {
  switch (type) {
  case QtDebugMsg:
    return QStringLiteral("debug");
  case QtInfoMsg:
    return QStringLiteral("information");
  case QtWarningMsg:
    return QStringLiteral("warning");
  case QtCriticalMsg:
    return QStringLiteral("critical");
  case QtFatalMsg:
    return QStringLiteral("fatal");
  }
  return QStringLiteral("warning");
}

void writeQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  const QByteArray line = QtMessageLine(type, message);
  std::FILE* stream = ErrorStream();
  std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stream);
  std::fflush(stream);
}

} // namespace

QByteArray QtMessageLine(QtMsgType type, const QString& message) {
  return BatchDialogs::formatLine(
      {kindName(type), QStringLiteral("Qt"), services::WithoutPasswordField(message)});
}

void InstallQtMessageHandler() {
  qInstallMessageHandler(writeQtMessage);
}

} // namespace app
