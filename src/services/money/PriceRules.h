#pragma once

#include "services/money/Money.h"
#include "services/money/RegionalSettings.h"

#include <QString>

#include <functional>

namespace services {

class Dialogs;
class Store;

// Price procedures for ticket lines and tariffs, with the run-wide switches they depend on.
class PriceRules {
 public:
  struct Switches {
    bool tariffCheck = false;         // compare line unit prices with the tariff price
    QString trailingZeroMode;         // 2 drops a trailing zero of prices
    bool ticketDecimalsFixed = false; // "SI": ticket price decimals are not computed
  };

  // The price of an article in a tariff, 0 when missing.
  using TariffLookup = std::function<Money(const QString& article, const QString& tariff)>;

  // Tariff prices read from the shop's store (articles and tariff lines).
  PriceRules(const Store& store, Dialogs& dialogs, Switches switches,
             RegionalSettings regional = RegionalSettings());
  // Tariff prices from elsewhere, so the price arithmetic can be checked without a store.
  PriceRules(TariffLookup tariffPrice, Switches switches,
             RegionalSettings regional = RegionalSettings());

  // The price of an article in a tariff; "_NORMAL" is the article's general price. 0 when missing.
  Money TariffPrice(const QString& article, const QString& tariff) const;
  // The unit price with tax of a line; the tariff price when the two differ only by rounding.
  Money UnitPriceWithTax(Money amount, Money taxPercent, Money quantity, int decimals,
                         const QString& article, const QString& tariff) const;
  int TicketPriceDecimals(Money amount, Money quantity, Money taxPercent, const QString& taxFlag,
                          int mode) const;
  QString DropTrailingZero(const QString& text, int kind) const;

 private:
  TariffLookup m_tariffPrice;
  Switches m_switches;
  RegionalSettings m_regional;
};

} // namespace services
