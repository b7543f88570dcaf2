#include "services/money/Money.h"
#include "services/money/Amounts.h"

#include <limits>

#include <gtest/gtest.h>

using namespace services;

namespace {

Money money(double value) {
  return Money::fromDouble(value).value();
}

constexpr qint64 Largest = std::numeric_limits<qint64>::max();
constexpr qint64 Smallest = std::numeric_limits<qint64>::min();

} // namespace

TEST(Money, ProductsAndQuotientsRoundToFourDecimals) {
  EXPECT_EQ(money(1.5).times(money(2.25)), money(3.375));
  EXPECT_EQ(money(0.0001).times(money(0.5)), Money()); // 0.00005 ties to even
  EXPECT_EQ(money(10).dividedBy(money(3)), money(3.3333));
  EXPECT_FALSE(money(1).dividedBy(Money()).has_value());
  EXPECT_FALSE(Money::fromDouble(1e300).has_value());
}

TEST(Money, ResultsOutsideTheRangeAreReportedNotWrapped) {
  const Money top = Money::fromUnits(Largest);
  const Money bottom = Money::fromUnits(Smallest);
  EXPECT_FALSE(top.plus(Money::fromUnits(1)).has_value());
  EXPECT_FALSE(Money::fromUnits(9'000'000'000'000'000'000)
                   .plus(Money::fromUnits(9'000'000'000'000'000'000))
                   .has_value());
  EXPECT_FALSE(bottom.minus(Money::fromUnits(1)).has_value());
  EXPECT_FALSE(bottom.negated().has_value());
  EXPECT_FALSE(top.times(money(2)).has_value());
  EXPECT_FALSE(bottom.dividedBy(money(0.5)).has_value());
  // The edges themselves are ordinary amounts.
  EXPECT_EQ(top.plus(Money()), top);
  EXPECT_EQ(top.negated(), Money::fromUnits(-Largest));
  EXPECT_EQ(money(-2.5).minus(money(1.25)), money(-3.75));
  EXPECT_EQ(top.times(money(1)), top);
}

TEST(Money, TheEdgesOfTheRangeRoundAndFormat) {
  // Rounding the most negative amount must not take its absolute value in 64 signed bits.
  const Money bottom = Money::fromUnits(Smallest);
  EXPECT_EQ(RoundAmount(bottom, 2), Money::fromUnits(Smallest + 8));
  EXPECT_EQ(RoundAmount(Money::fromUnits(Largest), 0), Money::fromUnits(Largest - 5807));
  EXPECT_EQ(FormatAmount(bottom, 4, false, RegionalSettings(QLocale(QStringLiteral("en_US")))),
            QStringLiteral("-922,337,203,685,477.5808"));
}
