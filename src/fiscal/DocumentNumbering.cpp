#include "fiscal/DocumentNumbering.h"

#include "services/money/Conversions.h"
#include "services/store/BoundQuery.h"
#include "services/store/ConfigStore.h"
#include "services/store/SettingsCatalogue.h"
#include "services/store/TextKeyMatch.h"

#include <QVariant>

#include <algorithm>
#include <optional>

namespace fiscal {

namespace {

// A stored document number. Older embedded stores may hold an empty text where no number was
// given; the casts in the queries read those as 0, so they never pass for the highest number.
const QString StoredNumber = QStringLiteral("CAST(CodigoDeFactura AS INTEGER)");

std::optional<qint64> WholeValue(const QVariant& value) {
  bool ok = false;
  const qint64 number = value.toLongLong(&ok);
  return ok ? std::optional<qint64>(number) : std::nullopt;
}

// The highest number of the series (empty when the series has none yet). Series compare without
// regard to case, as the shop's engines compare them.
std::expected<std::optional<qint64>, QString>
HighestNumber(const services::StoreConnection& principal, const QString& series) {
  const services::Engine engine = principal.dialect().engine();
  auto query =
      services::RunBoundQuery(principal,
                              QStringLiteral("SELECT Serie, MAX(") + StoredNumber +
                                  QStringLiteral(") FROM Facturas WHERE ") +
                                  services::TextKeyCondition(QStringLiteral("Serie"), engine) +
                                  QStringLiteral(" GROUP BY Serie"),
                              {services::TextKeyBinding(series, engine)});
  if (!query) {
    return std::unexpected(query.error());
  }
  std::optional<qint64> highest;
  while (query->next()) {
    if (!services::SameTextKey(query->value(0).toString(), series) || query->value(1).isNull()) {
      continue;
    }
    const auto number = WholeValue(query->value(1));
    if (!number) {
      return std::unexpected(QStringLiteral("el número de documento más alto no es un número"));
    }
    highest = std::max(highest.value_or(*number), *number);
  }
  return highest;
}

// The counter the shop set; below 1 it counts as 1, since document numbers start there.
qint64 ConfiguredCounter(const services::StoreConnection& principal) {
  const QString text = services::ReadSetting(principal, services::settings::InvoiceCounter);
  const qint64 counter =
      services::ConvertValue(text, services::ColumnType::LongRawBytes, 1).toLongLong();
  return std::max<qint64>(counter, 1);
}

// The first number from `from` up that no document of any series holds. The numbers in use are
// read in order in one query: one round trip however many numbers are taken.
std::expected<qint64, QString> FirstFreeNumber(const services::StoreConnection& principal,
                                               qint64 from) {
  auto query = services::RunBoundQuery(principal,
                                       QStringLiteral("SELECT DISTINCT ") + StoredNumber +
                                           QStringLiteral(" FROM Facturas WHERE ") + StoredNumber +
                                           QStringLiteral(" >= ? ORDER BY 1"),
                                       {from});
  if (!query) {
    return std::unexpected(query.error());
  }
  qint64 candidate = from;
  while (query->next()) {
    const auto taken = WholeValue(query->value(0));
    if (!taken || *taken > candidate) {
      break;
    }
    if (*taken == candidate) {
      ++candidate;
    }
  }
  return candidate;
}

} // namespace

QString NumberingSeries(const NumberingSwitches& switches, bool zSeriesSelected,
                        const QString& series) {
  return switches.zSeriesSwitch && zSeriesSelected ? QStringLiteral("Z") : series;
}

std::expected<qint64, QString> NextInvoiceNumber(const services::StoreConnection& principal,
                                                 const NumberingSwitches& switches,
                                                 bool zSeriesSelected, const QString& series) {
  const auto highest = HighestNumber(principal, NumberingSeries(switches, zSeriesSelected, series));
  if (!highest) {
    return std::unexpected(highest.error());
  }
  const qint64 counter = ConfiguredCounter(principal);
  if (!*highest) {
    return 1;
  }
  const qint64 next = **highest + 1;
  if (switches.portugueseMode && switches.strictNumbering) {
    return next;
  }
  if (counter >= next) {
    return counter;
  }
  return FirstFreeNumber(principal, counter);
}

std::expected<qint64, QString> NextClientCode(const services::StoreConnection& data) {
  auto query =
      services::RunBoundQuery(data, QStringLiteral("SELECT MAX(Cliente) FROM Clientes"), {});
  if (!query) {
    return std::unexpected(query.error());
  }
  if (!query->next() || query->value(0).isNull()) {
    return 1;
  }
  const auto highest = WholeValue(query->value(0));
  if (!highest) {
    return std::unexpected(QStringLiteral("el código de cliente más alto no es un número"));
  }
  return *highest + 1;
}

} // namespace fiscal
