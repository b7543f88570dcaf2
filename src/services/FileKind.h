#pragma once

#include <QString>

#include <expected>
#include <optional>

namespace services {

// What stands at `path` when it is there but is no regular file ("es una carpeta", "es una tubería
// (FIFO)", "es un dispositivo"...), so a message can say what is wrong instead of "missing";
// nullopt for a regular file (links followed) or for nothing at all.
std::optional<QString> DescribeNonRegularFile(const QString& path);

// A file the tool is about to write: it may be missing (in a folder that exists) or a regular
// file; a folder, pipe or device there is refused, since writing would block or replace it. The
// error names the path and the reason.
std::expected<void, QString> CheckOutputFile(const QString& path);

} // namespace services
