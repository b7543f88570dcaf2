/*
 * Checks CurrencyDecimalsFromSetting: surrounding spaces are ignored, empty or non-integer text
 * gives 2, and values are clamped to 0 through 4.
 */
#include "invoice/load/SaleLoadSettings.h"

#include <gtest/gtest.h>

using namespace invoice;

TEST(SaleLoadSettings, CurrencyDecimalsStayWithinWhatTheStoreKeeps) {
  const struct {
    const char* setting;
    int decimals;
  } cases[] = {
      {"0", 0}, {"3", 3}, {" 4 ", 4}, {"", 2}, {"dos", 2}, {"2,5", 2}, {"9", 4}, {"-1", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CurrencyDecimalsFromSetting(QString::fromLatin1(c.setting)), c.decimals)
        << '"' << c.setting << '"';
  }
}
