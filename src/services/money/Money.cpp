#include "services/money/Money.h"

#include <cmath>
#include <limits>

namespace services {

namespace {

// Rounds numerator / denominator to the nearest whole number, ties to even.
qint64 divideRoundingHalfEven(__int128 numerator, __int128 denominator) {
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
  return static_cast<qint64>(quotient);
}

} // namespace

std::optional<Money> Money::fromDouble(double value) {
  const double scaled = value * Scale;
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18) {
    return std::nullopt;
  }
  return fromUnits(static_cast<qint64>(std::nearbyint(scaled)));
}

Money Money::operator*(Money other) const {
  const __int128 product = static_cast<__int128>(m_units) * other.m_units;
  return fromUnits(divideRoundingHalfEven(product, Scale));
}

std::optional<Money> Money::dividedBy(Money divisor) const {
  if (divisor.m_units == 0) {
    return std::nullopt;
  }
  const __int128 numerator = static_cast<__int128>(m_units) * Scale;
  return fromUnits(divideRoundingHalfEven(numerator, divisor.m_units));
}

} // namespace services
