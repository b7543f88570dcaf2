#pragma once

#include <QtGlobal>

#include <compare>
#include <optional>

namespace services {

// Fixed-point currency with four decimals, stored as a 64-bit count of ten-thousandths. Amounts
// come from the store, so every operation that can leave the range says so (an empty result)
// instead of wrapping around.
class Money {
 public:
  static constexpr qint64 Scale = 10000;

  constexpr Money() = default;
  static constexpr Money fromUnits(qint64 tenThousandths) {
    Money money;
    money.m_units = tenThousandths;
    return money;
  }
  // For the program's own constants; amounts from outside come through fromDouble.
  static constexpr Money fromWhole(qint64 whole) { return fromUnits(whole * Scale); }
  // Rounds half to even at the fourth decimal, as the currency type of the store does; empty when
  // the value is not finite or does not fit.
  static std::optional<Money> fromDouble(double value);

  constexpr qint64 units() const { return m_units; }
  double toDouble() const { return static_cast<double>(m_units) / Scale; }
  constexpr bool isZero() const { return m_units == 0; }

  // Empty when the result does not fit.
  std::optional<Money> plus(Money other) const;
  std::optional<Money> minus(Money other) const;
  std::optional<Money> negated() const;
  // Products and quotients are rounded half to even back to four decimals; empty when the result
  // does not fit, and when dividing by zero.
  std::optional<Money> times(Money other) const;
  std::optional<Money> dividedBy(Money divisor) const;

  constexpr auto operator<=>(const Money&) const = default;

 private:
  qint64 m_units = 0;
};

} // namespace services
