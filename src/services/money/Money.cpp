#include "services/money/Money.h"

#include <cmath>
#include <limits>

namespace services {

namespace {

// Rounds numerator / denominator to the nearest whole number, ties to even; empty when it does not
// fit in 64 bits.
std::optional<qint64> divideRoundingHalfEven(__int128 numerator, __int128 denominator) {
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  __int128 quotient = numerator / denominator;
  __int128 remainder = numerator % denominator;
  if (remainder < 0) {
    remainder += denominator;
    quotient -= 1;
  }
  const __int128 twice = remainder * 2;
  if (twice > denominator || (twice == denominator && (quotient % 2 != 0))) {
    quotient += 1;
  }
  if (quotient > std::numeric_limits<qint64>::max() ||
      quotient < std::numeric_limits<qint64>::min()) {
    return std::nullopt;
  }
  return static_cast<qint64>(quotient);
}

std::optional<Money> fromUnitsIfAny(std::optional<qint64> units) {
  return units ? std::optional<Money>(Money::fromUnits(*units)) : std::nullopt;
}

} // namespace

std::optional<Money> Money::fromDouble(double value) {
  const double scaled = value * Scale;
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18) {
    return std::nullopt;
  }
  return fromUnits(static_cast<qint64>(std::nearbyint(scaled)));
}

std::optional<Money> Money::plus(Money other) const {
  qint64 sum = 0;
  if (__builtin_add_overflow(m_units, other.m_units, &sum)) {
    return std::nullopt;
  }
  return fromUnits(sum);
}

std::optional<Money> Money::minus(Money other) const {
  qint64 difference = 0;
  if (__builtin_sub_overflow(m_units, other.m_units, &difference)) {
    return std::nullopt;
  }
  return fromUnits(difference);
}

std::optional<Money> Money::negated() const {
  return Money().minus(*this);
}

std::optional<Money> Money::times(Money other) const {
  const __int128 product = static_cast<__int128>(m_units) * other.m_units;
  return fromUnitsIfAny(divideRoundingHalfEven(product, Scale));
}

std::optional<Money> Money::dividedBy(Money divisor) const {
  if (divisor.m_units == 0) {
    return std::nullopt;
  }
  const __int128 numerator = static_cast<__int128>(m_units) * Scale;
  return fromUnitsIfAny(divideRoundingHalfEven(numerator, divisor.m_units));
}

} // namespace services
