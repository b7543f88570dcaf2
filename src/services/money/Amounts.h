#pragma once

#include "services/money/Money.h"
#include "services/money/RegionalSettings.h"

#include <QString>

namespace services {

class StoreConnection;

// The amount with thousands grouping and exactly `decimals` decimals (mask "#,0.00" for 2), or the
// empty text for zero when `blankIfZero` is set.
QString FormatAmount(Money value, int decimals, bool blankIfZero,
                     const RegionalSettings& regional = RegionalSettings());
// Rounds half away from zero for both signs: -2.345 gives -2.35 and -2.341 gives -2.34.
Money RoundAmount(Money value, int decimals);
// The currency decimals the shop's setting asks for: a whole number from 0 to 4, the most the
// store's amounts hold; a setting that is empty or no whole number gives the usual 2.
int CurrencyDecimalsFromSetting(const QString& setting);
// The number format mask of the shop's currency decimals, e.g. "##,##0.00". Writes the default "2"
// into the settings when the value is missing.
QString CurrencyMask(const StoreConnection& principal);
// "NUMERO DECIMALES": 0 to 3, anything else 0.
int DecimalsSetting(const StoreConnection& principal);

} // namespace services
