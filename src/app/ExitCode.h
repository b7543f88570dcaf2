#pragma once

namespace app {

// What the process reports to the point-of-sale program that started it.
enum class ExitCode : int {
  Ok = 0,               // the invoice form ran and closed
  Failure = 1,          // any other failure
  Usage = 2,            // the command line of the tool itself is wrong
  GateRefused = 3,      // three wrong administrator passwords
  StoreUnavailable = 4, // the store could not be opened or read
};

} // namespace app
