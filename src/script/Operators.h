#pragma once

#include "script/Value.h"

#include <QLocale>

namespace script {

// VBScript's operators on Variants, with its result subtypes: Integer results
// that overflow become Long, Long becomes Double; strings take part as numbers
// except where both sides of + are strings.
class Operators {
 public:
  enum class Comparison { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual };

  explicit Operators(const QLocale& locale) : m_locale(locale) {}

  Value add(const Value& a, const Value& b) const;
  Value subtract(const Value& a, const Value& b) const;
  Value multiply(const Value& a, const Value& b) const;
  Value divide(const Value& a, const Value& b) const;
  Value integerDivide(const Value& a, const Value& b) const;
  Value modulo(const Value& a, const Value& b) const;
  Value power(const Value& a, const Value& b) const;
  Value negate(const Value& a) const;
  Value concat(const Value& a, const Value& b) const;
  Value compare(Comparison op, const Value& a, const Value& b) const;
  // -1, 0 or 1; nullopt when either side is Null. Used by = and by Select Case.
  std::optional<int> order(const Value& a, const Value& b) const;
  Value logicalNot(const Value& a) const;
  Value logicalAnd(const Value& a, const Value& b) const;
  Value logicalOr(const Value& a, const Value& b) const;
  Value logicalXor(const Value& a, const Value& b) const;
  Value logicalEqv(const Value& a, const Value& b) const;
  Value logicalImp(const Value& a, const Value& b) const;
  Value is(const Value& a, const Value& b) const;

 private:
  enum class Rank { Byte, Integer, Long, Single, Double, Currency, Date };
  enum class Arith { Add, Subtract, Multiply };

  Value arithmetic(Arith op, const Value& a, const Value& b) const;
  Rank rankOf(const Value& v) const;
  static bool isFloating(Rank rank) { return rank == Rank::Single || rank == Rank::Double; }
  std::int64_t logicalOperand(const Value& v, bool& isBoolean, bool& wide) const;
  template <typename Fn> Value bitwise(const Value& a, const Value& b, Fn fn) const;

  const QLocale& m_locale;
};

} // namespace script
