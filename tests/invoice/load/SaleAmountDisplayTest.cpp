/*
 * Checks ShowsVatAdded, which decides from the run's tax display switches, the prices-include-VAT
 * setting, the breakdown setting and the load's breakdown flag whether amounts are shown with VAT
 * added. The traced order is as follows: prices not including VAT ("N") give false even with
 * switch 26, and switch 23 gives false next. Switches 24 and 25 give false with breakdown setting
 * "S", even with 26. Switch 26 then gives true over a breakdown. Otherwise VAT is added only
 * without a breakdown.
 */
#include "invoice/load/SaleAmountDisplay.h"

#include "services/RunSettings.h"

#include <gtest/gtest.h>

#include <array>

using namespace invoice;

// The run's switches 23 to 26, the shop's breakdown setting and the load's breakdown flag decide
// whether amounts stored without VAT are shown with it.
TEST(SaleAmountDisplay, ShowsVatAddedByPriority) {
  const struct {
    const char* why;
    const char* pricesIncludeTax;
    std::array<bool, 4> switches; // 23, 24, 25, 26
    const char* breakdownSetting;
    bool taxBreakdown;
    bool shown;
  } cases[] = {
      {"amounts stored with VAT are shown as stored",
       "N",
       {false, false, false, true},
       "N",
       false,
       false},
      {"no breakdown: VAT added", "S", {}, "N", false, true},
      {"a breakdown: the bands show the VAT", "S", {}, "N", true, false},
      {"23 turns it off before all else", "S", {true, false, false, true}, "N", false, false},
      {"24 with the breakdown asked for: off", "S", {false, true, false, false}, "S", false, false},
      {"25 with the breakdown asked for: off, even with 26",
       "S",
       {false, false, true, true},
       "S",
       false,
       false},
      {"26 forces it on over a breakdown", "S", {false, false, false, true}, "S", true, true},
      {"24 without the breakdown asked for: on", "S", {false, true, false, false}, "N", true, true},
      {"25 without the breakdown asked for: on", "S", {false, false, true, false}, "", true, true},
  };
  for (const auto& c : cases) {
    services::RunSettings run;
    // taxDisplay[0] to [3] hold switches 23 to 26; an empty {} leaves all four off.
    run.taxDisplay = c.switches;
    EXPECT_EQ(ShowsVatAdded(run, QString::fromLatin1(c.pricesIncludeTax),
                            QString::fromLatin1(c.breakdownSetting), c.taxBreakdown),
              c.shown)
        << c.why;
  }
}
