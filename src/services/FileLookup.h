#pragma once

#include <QString>

#include <optional>

namespace services {

// The path of `fileName` inside `folder`, matched without regard to case as the shop's Windows
// installations expect; empty when absent. A name with a folder part is never looked up, so a
// value from outside cannot reach another folder.
std::optional<QString> FindFileNoCase(const QString& folder, const QString& fileName);
// The same lookup for any entry that is not a folder (a link to a device, a pipe), for readers that
// must name such a file rather than take it for absent.
std::optional<QString> FindEntryNoCase(const QString& folder, const QString& fileName);
bool MarkerFileExists(const QString& folder, const QString& fileName);
// A bare file name: no folder separators, no "." or "..".
bool IsPlainFileName(const QString& fileName);

} // namespace services
