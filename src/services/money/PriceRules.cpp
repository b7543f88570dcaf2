#include "services/money/PriceRules.h"

#include "services/money/Amounts.h"
#include "services/money/Conversions.h"
#include "services/store/Lookups.h"
#include "services/store/Store.h"

namespace services {

namespace {

const Money Hundred = Money::fromWhole(100);

// An amount too large to carry its tax is damaged data: it counts as 0, like any unreadable amount.
Money addTax(Money amount, Money taxPercent) {
  const auto tax =
      amount.times(taxPercent).and_then([](Money product) { return product.dividedBy(Hundred); });
  return tax.and_then([amount](Money value) { return amount.plus(value); }).value_or(Money());
}

// Read as a number, not as text, so the regional settings cannot misread its decimal point.
Money StoreTariffPrice(const Store& store, Dialogs& dialogs, const RegionalSettings& regional,
                       const QString& article, const QString& tariff) {
  QVariant price = 0;
  if (tariff == QStringLiteral("_NORMAL")) {
    LookupValue(store.data(), QStringLiteral("Artículos"), QStringLiteral("PVPGralSinIVAEu"),
                {{QStringLiteral("Artículo"), article}}, price, dialogs);
  } else {
    LookupValue(store.principal(), QStringLiteral("TarifasLin"), QStringLiteral("Precio"),
                {{QStringLiteral("Artículo"), article}, {QStringLiteral("Tarifa"), tariff}}, price,
                dialogs);
  }
  return NzCurrency(price, regional);
}

} // namespace

PriceRules::PriceRules(const Store& store, Dialogs& dialogs, Switches switches,
                       RegionalSettings regional)
    : PriceRules(
          [&store, &dialogs, regional](const QString& article, const QString& tariff) {
            return StoreTariffPrice(store, dialogs, regional, article, tariff);
          },
          std::move(switches), regional) {}

PriceRules::PriceRules(TariffLookup tariffPrice, Switches switches, RegionalSettings regional)
    : m_tariffPrice(std::move(tariffPrice)), m_switches(std::move(switches)),
      m_regional(std::move(regional)) {}

Money PriceRules::TariffPrice(const QString& article, const QString& tariff) const {
  return m_tariffPrice(article, tariff);
}

Money PriceRules::UnitPriceWithTax(Money amount, Money taxPercent, Money quantity, int decimals,
                                   const QString& article, const QString& tariff) const {
  const Money gross = addTax(amount, taxPercent);
  const Money unit = gross.dividedBy(quantity).value_or(Money());
  if (m_switches.tariffCheck) {
    const Money tariffPrice = TariffPrice(article, tariff);
    const Money shown = NzCurrency(FormatAmount(unit, decimals, false, m_regional), m_regional);
    const auto tariffGross = quantity.times(tariffPrice);
    if (shown != tariffPrice && tariffGross &&
        RoundAmount(gross, 2) == RoundAmount(*tariffGross, 2)) {
      return tariffPrice;
    }
  }
  return unit;
}

int PriceRules::TicketPriceDecimals(Money amount, Money quantity, Money taxPercent,
                                    const QString& taxFlag, int mode) const {
  if (m_switches.ticketDecimalsFixed) {
    return mode;
  }
  const Money base = taxFlag == QStringLiteral("S") ? addTax(amount, taxPercent) : amount;
  const QString price =
      FormatAmount(base.dividedBy(quantity).value_or(Money()), 3, false, m_regional);
  switch (mode) {
  case 1:
    return price.endsWith(QStringLiteral("00")) ? 1 : (price.endsWith(QLatin1Char('0')) ? 2 : 3);
  case 2:
    return price.endsWith(QLatin1Char('0')) ? 2 : 3;
  case 3:
    return 3;
  default:
    return 0;
  }
}

QString PriceRules::DropTrailingZero(const QString& text, int kind) const {
  bool numeric = false;
  const int zeroMode = m_switches.trailingZeroMode.trimmed().toInt(&numeric);
  if (kind == 3 && numeric && zeroMode == 2 && text.endsWith(QLatin1Char('0'))) {
    return text.left(text.size() - 1);
  }
  return text;
}

} // namespace services
