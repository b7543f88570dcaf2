#pragma once

#include <QString>

#include <expected>

namespace demo {

// Writes the demo shop's three layout files into `folder`, as a shop writes them by hand: Spanish
// comments, the header in UTF-8 and the detail and foot in Windows-1252 (the code page of the
// counters' Notepad). They restyle the Portuguese page: the title, number, client and company
// captions, the seller's name without its code, a double rule under the header, the totals; and
// at the foot of an A4 sheet a rule, the farewell texts and the bank and legal lines. They leave
// the grid to the program, which fits it to the sheet, so the page holds on A4 and on A5.
std::expected<void, QString> WriteDemoLayoutFiles(const QString& folder);

} // namespace demo
