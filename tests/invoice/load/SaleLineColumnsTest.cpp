/*
 * Checks LineAmountText, which formats Money held in ten-thousandths with the given decimals,
 * using the Spanish locale's comma and, when grouped is set, its thousands dots. For example,
 * 12345675000 units are 1234567.5, shown as "1.234.567,50" with two decimals and grouping.
 */
#include "invoice/load/SaleLineColumns.h"

#include "services/money/Money.h"
#include "services/money/RegionalSettings.h"

#include <gtest/gtest.h>

using namespace invoice;
using services::Money;

TEST(SaleLineColumns, LineAmountTextGroupsOnlyWhenAsked) {
  const services::RegionalSettings spain(QLocale(QLocale::Spanish, QLocale::Spain));
  const struct {
    qint64 units; // ten-thousandths
    int decimals;
    bool grouped;
    const char* text;
  } cases[] = {
      {12345675000, 4, false, "1234567,5000"},
      {12345675000, 2, true, "1.234.567,50"},
      {-12345675000, 2, false, "-1234567,50"},
      {123456, 4, true, "12,3456"},
      {0, 4, false, "0,0000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LineAmountText(Money::fromUnits(c.units), c.decimals, c.grouped, spain),
              QString::fromUtf8(c.text))
        << c.text;
  }
}
