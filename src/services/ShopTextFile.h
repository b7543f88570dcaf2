#pragma once

#include <QString>

#include <expected>

namespace services {

// Far above any settings or layout file a shop writes, far below what would hurt the counter.
inline constexpr qint64 ShopTextFileLimit = 4 * 1024 * 1024;

// The decoded text of a file the shop wrote by hand (QBX.INI, the settings file, profiles). Only a
// regular file of at most ShopTextFileLimit bytes is read: a link to a device or a pipe would
// exhaust memory or wait forever. The error names the file and what is wrong with it.
std::expected<QString, QString> ReadShopTextFile(const QString& path);

} // namespace services
