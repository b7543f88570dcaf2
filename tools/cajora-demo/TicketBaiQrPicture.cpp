#include "TicketBaiQrPicture.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

namespace demo {

std::expected<void, QString> WriteTicketBaiQrPicture(const QString& text, const QString& path) {
  const QString encoder = QStandardPaths::findExecutable(QStringLiteral("qrencode"));
  if (encoder.isEmpty()) {
    return std::unexpected(QStringLiteral("qrencode no está instalado (paquete qrencode)"));
  }
  if (!QFileInfo(path).dir().mkpath(QStringLiteral("."))) {
    return std::unexpected(QStringLiteral("no se puede crear la carpeta de ") + path);
  }
  // The encoder writes a PNG to standard output; three pixels a module keep the printed code
  // about four centimetres wide, as the signing programs print it.
  QProcess process;
  process.start(encoder, {QStringLiteral("--output=-"), QStringLiteral("--type=PNG"),
                          QStringLiteral("--size=3"), QStringLiteral("--margin=2"),
                          QStringLiteral("--level=M"), QStringLiteral("--"), text});
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    return std::unexpected(QStringLiteral("qrencode: ") +
                           QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
  }
  const QImage picture = QImage::fromData(process.readAllStandardOutput(), "PNG");
  if (picture.isNull()) {
    return std::unexpected(QStringLiteral("qrencode no devolvió una imagen PNG"));
  }
  // The signing programs leave a JPEG; at full quality the modules keep their sharp edges.
  if (!picture.convertToFormat(QImage::Format_RGB32).save(path, "JPG", 100)) {
    return std::unexpected(QStringLiteral("no se puede escribir ") + path);
  }
  return {};
}

} // namespace demo
