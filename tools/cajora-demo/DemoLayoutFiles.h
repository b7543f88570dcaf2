#pragma once

#include <QString>

#include <expected>

namespace demo {

// Writes the demo shop's three layout files into `folder`, as a shop writes them by hand: Spanish
// comments, the header in UTF-8 and the detail and foot in Windows-1252 (the code page of the
// counters' Notepad). They restyle the Portuguese page: the title moves, the client caption is
// renamed, a free label and a few free lines appear below the grid, the totals stand out.
std::expected<void, QString> WriteDemoLayoutFiles(const QString& folder);

} // namespace demo
