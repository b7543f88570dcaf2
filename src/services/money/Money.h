#pragma once

#include <QtGlobal>

#include <compare>
#include <optional>

namespace services {

// Fixed-point currency with four decimals, stored as a 64-bit count of ten-thousandths.
class Money {
 public:
  static constexpr qint64 Scale = 10000;

  constexpr Money() = default;
  static constexpr Money fromUnits(qint64 tenThousandths) {
    Money money;
    money.m_units = tenThousandths;
    return money;
  }
  static constexpr Money fromWhole(qint64 whole) { return fromUnits(whole * Scale); }
  // Rounds half to even at the fourth decimal, as the currency type of the store does; empty when
  // the value is not finite or does not fit.
  static std::optional<Money> fromDouble(double value);

  constexpr qint64 units() const { return m_units; }
  double toDouble() const { return static_cast<double>(m_units) / Scale; }
  constexpr bool isZero() const { return m_units == 0; }

  constexpr Money operator+(Money other) const { return fromUnits(m_units + other.m_units); }
  constexpr Money operator-(Money other) const { return fromUnits(m_units - other.m_units); }
  constexpr Money operator-() const { return fromUnits(-m_units); }
  // Products and quotients are rounded half to even back to four decimals.
  Money operator*(Money other) const;
  // Empty when dividing by zero.
  std::optional<Money> dividedBy(Money divisor) const;

  constexpr auto operator<=>(const Money&) const = default;

 private:
  qint64 m_units = 0;
};

} // namespace services
