#pragma once

#include <QString>

namespace script {

// An error as the host sees it: what went wrong, in VBScript's numbering where
// VBScript has a number for it, and where in the text it happened (1-based).
struct Error {
  enum class Kind { Syntax, Runtime };

  Kind kind = Kind::Runtime;
  int number = 0;
  QString description;
  int line = 0;
  int column = 0;

  // "Syntax error 1002 at line 3, column 7: Syntax error" style text for logs and the CLI.
  QString toString() const;
};

} // namespace script
