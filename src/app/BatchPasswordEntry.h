#pragma once

#include "startup/PasswordEntry.h"

#include <cstdio>

namespace app {

// A batch run's password entry: each attempt is announced as a "keypad" line on standard error
// and reads one line of standard input (the end of input is an empty entry).
class BatchPasswordEntry : public startup::PasswordEntry {
 public:
  explicit BatchPasswordEntry(std::FILE* input = stdin, std::FILE* errors = stderr)
      : m_input(input), m_errors(errors) {}

  QString enterPassword(const QString& caption, const QString& prompt) override;

 private:
  std::FILE* m_input;
  std::FILE* m_errors;
};

} // namespace app
