#pragma once

#include "services/RunSettings.h"

namespace fiscal {

// The run-wide switches of the command line that change how a document is numbered.
struct NumberingSwitches {
  bool portugueseMode = false;
  // The counter is ignored and the series simply goes on from its highest number.
  bool strictNumbering = false;
  // The Z series may stand in for the sale's series...
  bool zSeriesSwitch = false;
  // ...and this run asks for it.
  bool zSeriesSelected = false;

  static NumberingSwitches fromRunSettings(const services::RunSettings& run);
};

} // namespace fiscal
