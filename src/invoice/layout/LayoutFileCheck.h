#pragma once

#include "invoice/layout/LayoutFiles.h"

#include <QString>

#include <optional>
#include <vector>

namespace invoice {

// One thing a layout file gets wrong, where it is written (1-based).
struct LayoutFinding {
  int line = 0;
  int column = 0;
  QString message;
};

// Reviews the variables a layout file assigns against the names the page reads back from that
// file. The application ignores a name it does not ask for, so a misspelt element or property, or
// an element another file applies, would otherwise just leave the page unchanged without a word.
// A variable is looked at when it starts with an element's name or ends in a property word; any
// other name is the file's own helper and is left alone.
class LayoutFileCheck {
 public:
  explicit LayoutFileCheck(LayoutFile file);

  // The file a path names (A4A5personalizadaC.txt, D or P, in any case and any folder).
  static std::optional<LayoutFile> fileNamed(const QString& path);
  // The file a letter stands for: C, D or P, in any case.
  static std::optional<LayoutFile> fileOfLetter(const QString& letter);

  // The findings for `code`, in the order written. A text that does not parse has no variables to
  // look at: its one finding is the syntax error.
  std::vector<LayoutFinding> check(const QString& code) const;

 private:
  LayoutFile m_file;
};

} // namespace invoice
