/*
 * Reads the lines of one sale from its source's line table joined to its header, filtered by code,
 * optionally by series, and by version for archived sales, and ordered by line number. The three
 * amount columns are checked against the currency range before conversion. The outcome is either
 * every line or a single error: a store error or a damaged value.
 */
#include "invoice/load/SaleLinesQuery.h"

#include "invoice/load/SaleQueryText.h"

#include "services/money/Conversions.h"
#include "services/store/BoundQuery.h"

#include <QVariantList>

namespace invoice {

namespace {

// Archived lines must match the header on version as well as code, because each edited sale keeps
// several versions.
QString JoinText(SaleSource source) {
  switch (source) {
  case SaleSource::Archived:
    return QStringLiteral("FROM FacturasOLDLin AS FL left join FacturasOLD AS F on "
                          "FL.CodigoFactura=F.Codigo AND FL.Version=F.Version ");
  case SaleSource::Preticket:
    return QStringLiteral(
        "FROM PreticketsLin AS FL left join Pretickets AS F on FL.CodigoPreticket=F.Codigo ");
  case SaleSource::Live:
    break;
  }
  return QStringLiteral(
      "FROM FacturasLin AS FL left join Facturas AS F on FL.CodigoFactura=F.Codigo ");
}

} // namespace

std::expected<std::vector<SaleLine>, SaleLoadError>
ReadSaleLines(const services::StoreConnection& principal, const SaleLinesKey& key,
              const services::RegionalSettings& regional) {
  QString statement =
      QStringLiteral(
          "SELECT FL.Unidades,FL.CodigoProducto,FL.Producto,FL.Subtotal,FL.IvaAplicado ") +
      JoinText(key.source);
  // This is appended straight after the join text, so it becomes part of the join condition,
  // before the WHERE clause.
  if (key.bySeries) {
    statement += QStringLiteral(" AND FL.Serie=F.Serie ");
  }
  QVariantList values;
  // Pre-tickets are filtered by their own code in `browsedNumber`; other sources use the sale
  // code.
  if (key.source == SaleSource::Preticket) {
    statement += QStringLiteral(" WHERE FL.CodigoPreticket = ?");
    values << key.browsedNumber;
  } else {
    statement += QStringLiteral(" WHERE FL.CodigoFactura = ?");
    values << key.saleCode;
  }
  if (key.bySeries) {
    statement +=
        QStringLiteral(" AND ") + SaleTextEquals(QStringLiteral("FL.Serie"), principal.dialect());
    values << key.series;
  }
  // The version is checked on the joined header, which the join has already tied to the line's
  // version.
  if (key.source == SaleSource::Archived) {
    statement += QStringLiteral(" AND F.Version=?");
    values << key.browsedNumber;
  }
  statement += QStringLiteral(" ORDER BY FL.Linea");

  auto query = services::RunBoundQuery(principal, statement, values);
  if (!query) {
    return std::unexpected(SaleLoadError{SaleLoadError::Kind::Store, query.error()});
  }
  std::vector<SaleLine> lines;
  while (query->next()) {
    // Indexes 0, 3 and 4 are the positions of these columns in the SELECT above. The first
    // out-of-range value stops the whole read; its line number counts from 1, so a bad subtotal on
    // the third line reports "línea 3, columna Subtotal".
    for (const auto& [index, column] :
         {std::pair{0, "Unidades"}, std::pair{3, "Subtotal"}, std::pair{4, "IvaAplicado"}}) {
      if (services::IsBeyondCurrencyRange(query->value(index), regional)) {
        return std::unexpected(
            SaleLoadError{SaleLoadError::Kind::DamagedValue,
                          DamagedValueDetail(QStringLiteral("línea %1, columna %2")
                                                 .arg(lines.size() + 1)
                                                 .arg(QLatin1String(column)),
                                             query->value(index))});
      }
    }
    SaleLine line;
    // Columns are read by position in the order the SELECT lists them.
    line.units = services::NzCurrency(query->value(0), regional);
    line.productCode = services::NzText(query->value(1));
    line.product = services::NzText(query->value(2));
    line.subtotal = services::NzCurrency(query->value(3), regional);
    line.taxRate = services::NzCurrency(query->value(4), regional);
    lines.push_back(std::move(line));
  }
  return lines;
}

} // namespace invoice
