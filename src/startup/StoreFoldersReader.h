#pragma once

#include "services/store/ConnectionSettings.h"

#include <QString>

#include <expected>

namespace startup {

// The data and work folders from section PATH of the profile file named on the command line (or
// QBX.INI), looked up in the Windows folder. A name with a folder part is refused, so the command
// line cannot point the tool at a file elsewhere.
std::expected<services::StoreFolders, QString> ReadStoreFolders(const QString& windowsFolder,
                                                                const QString& profileFileName);

// Where the terminal's work folder is when the profile does not say: "dorvan" at the root of the
// Windows drive on Windows; "dorvan" in the user's home folder elsewhere, having no drive letters.
QString DefaultWorkFolder();

} // namespace startup
