#include "services/money/Amounts.h"
#include "services/store/ConfigStore.h"
#include "support/TempShop.h"

#include <gtest/gtest.h>

using namespace services;

namespace {

Money money(double value) {
  return Money::fromDouble(value).value();
}

const RegionalSettings Spanish{QLocale(QStringLiteral("es_ES"))};
const RegionalSettings English{QLocale(QStringLiteral("en_US"))};

} // namespace

TEST(Amounts, RoundAmountRoundsHalfAwayFromZeroForBothSigns) {
  struct Case {
    double value;
    int decimals;
    double expected;
  } const cases[] = {
      {2.345, 2, 2.35},     {2.344, 2, 2.34},  {-2.341, 2, -2.34},  {-2.345, 2, -2.35},
      {-2.349, 2, -2.35},   {0.5, 0, 1},       {-0.5, 0, -1},       {1.2345, 3, 1.235},
      {-1.2345, 3, -1.235}, {1234.5, 0, 1235}, {1.2345, 4, 1.2345}, {7, 2, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundAmount(money(c.value), c.decimals), money(c.expected))
        << c.value << " at " << c.decimals;
  }
}

TEST(Amounts, FormatAmountFollowsTheRegionalSettings) {
  struct Case {
    double value;
    int decimals;
    const RegionalSettings* regional;
    const char* expected;
  } const cases[] = {
      {1234.5, 2, &English, "1,234.50"},
      {1234.5, 2, &Spanish, "1.234,50"},
      {-1234567.891, 2, &Spanish, "-1.234.567,89"},
      {999, 0, &English, "999"},
      {0.5, 2, &Spanish, "0,50"},
      {-0.004, 2, &English, "0.00"},
      {12.3456, 4, &Spanish, "12,3456"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatAmount(money(c.value), c.decimals, false, *c.regional),
              QString::fromUtf8(c.expected));
  }
  EXPECT_EQ(FormatAmount(Money(), 2, true, Spanish), QString());
  EXPECT_EQ(FormatAmount(Money(), 2, false, Spanish), QStringLiteral("0,00"));
}

TEST(Amounts, CurrencyMaskWritesTheDefaultDecimalsWhenMissing) {
  testing_support::TempShop shop;
  const StoreConnection& principal = shop.store().principal();
  const QString group = QStringLiteral("PERSONALIZACIÓN GENERAL");
  EXPECT_EQ(CurrencyMask(principal), QStringLiteral("##,##0.00")); // the demo stores "2"
  SetConfigValue(principal, group, QStringLiteral("DECIMALES MONEDA"), QStringLiteral("0"));
  EXPECT_EQ(CurrencyMask(principal), QStringLiteral("##,##0"));
  SetConfigValue(principal, group, QStringLiteral("DECIMALES MONEDA"), QStringLiteral("3"));
  EXPECT_EQ(CurrencyMask(principal), QStringLiteral("##,##0.000"));
  SetConfigValue(principal, group, QStringLiteral("DECIMALES MONEDA"), QString());
  EXPECT_EQ(CurrencyMask(principal), QStringLiteral("##,##0.00"));
  EXPECT_EQ(GetConfigValue(principal, group, QStringLiteral("DECIMALES MONEDA")),
            QStringLiteral("2"));
}

// The mask follows the same rule as the amounts it formats; the shop's setting is left as typed.
TEST(Amounts, CurrencyMaskHoldsAMistypedSettingToWhatTheStoreKeeps) {
  testing_support::TempShop shop;
  const StoreConnection& principal = shop.store().principal();
  const QString group = QStringLiteral("PERSONALIZACIÓN GENERAL");
  const struct {
    const char* setting;
    const char* mask;
  } cases[] = {{"7", "##,##0.0000"}, {"-1", "##,##0"}, {"dos", "##,##0.00"}, {"2.5", "##,##0.00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    SetConfigValue(principal, group, QStringLiteral("DECIMALES MONEDA"), QLatin1String(c.setting));
    EXPECT_EQ(CurrencyMask(principal), QLatin1String(c.mask));
    EXPECT_EQ(GetConfigValue(principal, group, QStringLiteral("DECIMALES MONEDA")),
              QLatin1String(c.setting));
  }
}

TEST(Amounts, DecimalsSettingAcceptsOnlyZeroToThree) {
  testing_support::TempShop shop;
  const StoreConnection& principal = shop.store().principal();
  const QString group = QStringLiteral("PERSONALIZACIÓN GENERAL");
  const std::pair<const char*, int> cases[] = {{"0", 0}, {"3", 3}, {"4", 0}, {" 2", 0}, {"", 0}};
  for (const auto& [stored, expected] : cases) {
    SetConfigValue(principal, group, QStringLiteral("NUMERO DECIMALES"), QString::fromUtf8(stored));
    EXPECT_EQ(DecimalsSetting(principal), expected) << stored;
  }
}
