#include "services/ShopTextFile.h"

#include "codepage/ShopText.h"
#include "services/FileKind.h"

#include <QFile>
#include <QFileInfo>

namespace services {

namespace {

QString refusal(const QString& path, const QString& reason) {
  return QStringLiteral("%1: %2").arg(path, reason);
}

} // namespace

std::expected<QString, QString> ReadShopTextFile(const QString& path) {
  if (const auto kind = DescribeNonRegularFile(path)) {
    return std::unexpected(refusal(path, *kind));
  }
  const QFileInfo info(path);
  if (!info.exists()) {
    return std::unexpected(refusal(path, QStringLiteral("el fichero no existe")));
  }
  if (!info.isFile()) {
    return std::unexpected(refusal(path, QStringLiteral("no es un fichero normal")));
  }
  if (info.size() > ShopTextFileLimit) {
    return std::unexpected(refusal(path, QStringLiteral("el fichero es demasiado grande")));
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return std::unexpected(refusal(path, file.errorString()));
  }
  // The size may change between the look and the read; never take more than the limit.
  const QByteArray bytes = file.read(ShopTextFileLimit + 1);
  if (bytes.size() > ShopTextFileLimit) {
    return std::unexpected(refusal(path, QStringLiteral("el fichero es demasiado grande")));
  }
  return codepage::DecodeShopText(bytes);
}

} // namespace services
