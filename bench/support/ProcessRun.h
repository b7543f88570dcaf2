#pragma once

#include <string>
#include <vector>

namespace bench {

// One whole process, timed from its start to its end, as a shop would see the tool run.
struct ProcessRun {
  double seconds = 0;
  long peakKiB = 0; // the child's peak resident memory
  bool ok = false;  // started and exited with status 0
};

// Runs the program (found on PATH when the first argument has no folder) with its standard error
// sent to /dev/null, so the benchmark's own output stays readable.
ProcessRun RunProcess(const std::vector<std::string>& arguments);

} // namespace bench
