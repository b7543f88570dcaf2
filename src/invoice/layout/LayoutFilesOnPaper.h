#pragma once

namespace invoice {

// Whether the shop's layout files restyle the page for paper. Only Portuguese shops print with
// them; the print job and the page written for the people who write layout files ask this one
// question, so the JSON they read is the page the printer gets.
inline bool LayoutFilesApplyOnPaper(bool portugueseMode) {
  return portugueseMode;
}

} // namespace invoice
