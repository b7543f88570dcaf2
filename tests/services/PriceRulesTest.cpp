#include "services/money/PriceRules.h"
#include "support/FakeDialogs.h"
#include "support/TempShop.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <limits>

using namespace services;

namespace {

Money money(double value) {
  return Money::fromDouble(value).value();
}

const RegionalSettings English{QLocale(QStringLiteral("en_US"))};

} // namespace

TEST(PriceRules, TariffPriceComesFromTheArticleOrTheTariff) {
  testing_support::TempShop shop;
  testing_support::FakeDialogs dialogs;
  const PriceRules rules(shop.store(), dialogs, {}, English);
  EXPECT_EQ(rules.TariffPrice(QStringLiteral("CAF001"), QStringLiteral("_NORMAL")), money(1.36));
  EXPECT_EQ(rules.TariffPrice(QStringLiteral("CAF001"), QStringLiteral("TERRAZA")), money(1.5));
  EXPECT_EQ(rules.TariffPrice(QStringLiteral("NADA"), QStringLiteral("TERRAZA")), Money());
}

TEST(PriceRules, UnitPriceWithTaxPrefersTheTariffWhenOnlyRoundingDiffers) {
  // The shop's tariffs as the store would give them; 1.4999 in the second shop's TERRAZA.
  const auto tariffs = [](Money terraza) {
    return [terraza](const QString& article, const QString& tariff) {
      if (article != QStringLiteral("CAF001")) {
        return Money();
      }
      return tariff == QStringLiteral("_NORMAL") ? money(1.36) : terraza;
    };
  };
  PriceRules::Switches switches;
  switches.tariffCheck = true;
  const PriceRules checking(tariffs(money(1.5)), switches, English);
  const PriceRules plain(tariffs(money(1.5)), {}, English);
  // Three coffees at 1.36 net with 10 %: 4.488 gross, 1.496 each; the tariff says 1.36 net,
  // which is not the gross unit price, and 3 x 1.36 does not round to 4.49: no substitution.
  EXPECT_EQ(checking.UnitPriceWithTax(money(4.08), money(10), money(3), 2, QStringLiteral("CAF001"),
                                      QStringLiteral("_NORMAL")),
            money(1.496));
  // Gross 4.5 for three at tariff 1.5 (TERRAZA): unit 1.5 equals the tariff, nothing to fix.
  EXPECT_EQ(checking.UnitPriceWithTax(money(4.5), Money(), money(3), 2, QStringLiteral("CAF001"),
                                      QStringLiteral("TERRAZA")),
            money(1.5));
  // Gross 4.5 for three at a displayed unit 1.50 vs a tariff of 1.4999: amounts agree at two
  // decimals, so the tariff wins; without the switch the computed price stays.
  const PriceRules checking2(tariffs(money(1.4999)), switches, English);
  EXPECT_EQ(checking2.UnitPriceWithTax(money(4.5), Money(), money(3), 2, QStringLiteral("CAF001"),
                                       QStringLiteral("TERRAZA")),
            money(1.4999));
  EXPECT_EQ(plain.UnitPriceWithTax(money(4.5), Money(), money(3), 2, QStringLiteral("CAF001"),
                                   QStringLiteral("TERRAZA")),
            money(1.5));
  // An amount too large to carry its tax is no price, never a wrapped one.
  EXPECT_EQ(plain.UnitPriceWithTax(Money::fromUnits(std::numeric_limits<qint64>::max()), money(10),
                                   money(1), 2, QStringLiteral("CAF001"),
                                   QStringLiteral("TERRAZA")),
            Money());
}

TEST(PriceRules, TicketPriceDecimalsByMode) {
  testing_support::TempShop shop;
  testing_support::FakeDialogs dialogs;
  const PriceRules rules(shop.store(), dialogs, {}, English);
  struct Case {
    double amount;
    double quantity;
    const char* taxFlag;
    int mode;
    int expected;
  } const cases[] = {
      {2.0, 1, "N", 1, 1},   {2.55, 1, "N", 1, 2}, {2.555, 1, "N", 1, 3}, {2.5, 1, "N", 2, 2},
      {2.555, 1, "N", 2, 3}, {2.0, 1, "N", 3, 3},  {2.0, 1, "N", 0, 0},   {2.0, 1, "N", 9, 0},
      {1.5, 1, "S", 1, 2},   {1.0, 3, "N", 1, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rules.TicketPriceDecimals(money(c.amount), money(c.quantity), money(10),
                                        QString::fromUtf8(c.taxFlag), c.mode),
              c.expected)
        << c.amount << " mode " << c.mode;
  }
  PriceRules::Switches fixed;
  fixed.ticketDecimalsFixed = true;
  const PriceRules fixedRules(shop.store(), dialogs, fixed, English);
  EXPECT_EQ(fixedRules.TicketPriceDecimals(money(2.555), money(1), Money(), QString(), 1), 1);
}

TEST(PriceRules, DropTrailingZeroOnlyForKindThreeInModeTwo) {
  testing_support::TempShop shop;
  testing_support::FakeDialogs dialogs;
  PriceRules::Switches switches;
  switches.trailingZeroMode = QStringLiteral("2");
  const PriceRules rules(shop.store(), dialogs, switches, English);
  EXPECT_EQ(rules.DropTrailingZero(QStringLiteral("1.250"), 3), QStringLiteral("1.25"));
  EXPECT_EQ(rules.DropTrailingZero(QStringLiteral("1.250"), 2), QStringLiteral("1.250"));
  EXPECT_EQ(rules.DropTrailingZero(QStringLiteral("1.255"), 3), QStringLiteral("1.255"));
  const PriceRules off(shop.store(), dialogs, {}, English);
  EXPECT_EQ(off.DropTrailingZero(QStringLiteral("1.250"), 3), QStringLiteral("1.250"));
}
