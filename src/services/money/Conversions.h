#pragma once

#include "services/money/Money.h"
#include "services/money/RegionalSettings.h"

#include <QString>
#include <QVariant>

namespace services {

// Column types as the store's access layer numbers them.
enum class ColumnType : int {
  SmallInt = 2,
  Integer = 3,
  Single = 4,
  Double = 5,
  Currency = 6,
  Date = 7,
  Boolean = 11,
  Decimal = 14,
  Char = 129,
  VarChar = 200,
  LongVarChar = 201,
  WideVarChar = 202,
  LongWideVarChar = 203,
  LongRawBytes = 205,
};

QString NzText(const QVariant& value, const QString& fallback = {});
// The amount when the value is a number or a numeric text (under the regional settings), else 0.
Money NzCurrency(const QVariant& value, const RegionalSettings& regional = RegionalSettings());
// True when the value reads as a number that no amount can hold (infinite, not a number, or
// beyond the currency range): a damaged store value, which NzCurrency would silently take for 0.
bool IsBeyondCurrencyRange(const QVariant& value,
                           const RegionalSettings& regional = RegionalSettings());
QVariant NullToZero(const QVariant& value);
// `a` when b < a, else `b` (numbers compare as numbers, anything else as text).
QVariant MaxValue(const QVariant& a, const QVariant& b);
// The value converted for a column of `type`, or `fallback` when it does not convert. Texts bound
// for a currency column are first stripped of grouping, currency symbols and stray signs.
QVariant ConvertValue(const QVariant& value, ColumnType type, const QVariant& fallback = 0,
                      const RegionalSettings& regional = RegionalSettings());
QVariant ConvertValue(const QVariant& value, int type, const QVariant& fallback = 0,
                      const RegionalSettings& regional = RegionalSettings());
// A numeric text with every "," turned into "."; a text that is not numeric gives "".
QString PointDecimal(const QString& text, const RegionalSettings& regional = RegionalSettings());
// Whether a text reads as a number under the regional settings (grouping allowed, as the
// point-of-sale product's own texts carry it).
std::optional<double> ParseLocalNumber(const QString& text, const RegionalSettings& regional);

} // namespace services
