#pragma once

#include "script/Value.h"

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

namespace script {

// VBScript's implicit and explicit conversions between Variant subtypes.
// Failures throw ScriptError with VBScript's number (13, 6, 94 ...).
class Coercion {
 public:
  // Text as a number the way VBScript reads it: spaces around, sign,
  // exponent, &H/&O prefixes, the locale's separators or a plain '.'.
  static std::optional<double> parseNumber(const QString& text, const QLocale& locale);

  static double toDouble(const Value& value, const QLocale& locale);
  // Rounds half to even and checks the range, as CLng/CInt/CByte do.
  static std::int32_t toLong(const Value& value, const QLocale& locale);
  static std::int16_t toInteger(const Value& value, const QLocale& locale);
  static std::uint8_t toByte(const Value& value, const QLocale& locale);
  static std::int64_t toCurrency(const Value& value, const QLocale& locale);
  static bool toBoolean(const Value& value, const QLocale& locale);
  static double toDate(const Value& value, const QLocale& locale, int currentYear);
  // CStr: Null is "Invalid use of Null", arrays are a type mismatch.
  static QString toString(const Value& value, const QLocale& locale);

  static double roundHalfEven(double value);
  static std::int64_t doubleToCurrency(double value);
  static bool localeIsMonthFirst(const QLocale& locale);
};

} // namespace script
