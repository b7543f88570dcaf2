#include "services/FileKind.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace services {

namespace {

std::filesystem::path NativePath(const QString& path) {
#ifdef Q_OS_WIN
  return std::filesystem::path(path.toStdWString());
#else
  return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

} // namespace

std::optional<QString> DescribeNonRegularFile(const QString& path) {
  std::error_code error;
  const auto status = std::filesystem::status(NativePath(path), error);
  switch (status.type()) {
  case std::filesystem::file_type::not_found:
  case std::filesystem::file_type::regular:
  case std::filesystem::file_type::none:
    return std::nullopt;
  case std::filesystem::file_type::directory:
    return QStringLiteral("es una carpeta, no un fichero");
  case std::filesystem::file_type::fifo:
    return QStringLiteral("es una tubería (FIFO), no un fichero");
  case std::filesystem::file_type::character:
  case std::filesystem::file_type::block:
    return QStringLiteral("es un dispositivo, no un fichero");
  case std::filesystem::file_type::socket:
    return QStringLiteral("es un socket, no un fichero");
  default:
    return QStringLiteral("no es un fichero normal");
  }
}

std::expected<void, QString> CheckOutputFile(const QString& path) {
  if (const auto kind = DescribeNonRegularFile(path)) {
    return std::unexpected(QStringLiteral("%1: %2").arg(path, *kind));
  }
  const QFileInfo info(path);
  if (!info.exists() && !QFileInfo(info.absolutePath()).isDir()) {
    return std::unexpected(
        QStringLiteral("%1: la carpeta %2 no existe").arg(path, info.absolutePath()));
  }
  return {};
}

} // namespace services
