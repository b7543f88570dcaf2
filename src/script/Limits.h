#pragma once

#include <cstdint>

namespace script {

// Bounds that keep a layout file from hanging or exhausting the program.
// Exceeding one is a runtime error that On Error Resume Next cannot swallow.
struct Limits {
  // Per addCode/evaluate call. A layout file assigns a few hundred values; a runaway one must not
  // hold the printing for more than a fraction of a second.
  std::int64_t maxStatements = 2'000'000;
  int maxCallDepth = 200;
  std::int64_t maxStringLength = 8 * 1024 * 1024; // UTF-16 code units
  std::int64_t maxArrayElements = 1'000'000;
  // Every text and array the script keeps at once, together.
  std::int64_t maxMemoryBytes = 256 * 1024 * 1024;
};

} // namespace script
