/*
 * Copies the four numbering switches from the run settings; the Z series switch comes from the
 * run's linesKeyedBySeries flag.
 */
#include "fiscal/NumberingSwitches.h"

namespace fiscal {

NumberingSwitches NumberingSwitches::fromRunSettings(const services::RunSettings& run) {
  NumberingSwitches switches;
  switches.portugueseMode = run.portugueseMode;
  switches.strictNumbering = run.strictNumbering;
  switches.zSeriesSwitch = run.linesKeyedBySeries;
  switches.zSeriesSelected = run.seriesZSelected;
  return switches;
}

} // namespace fiscal
