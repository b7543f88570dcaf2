/*
 * Builds and runs the bound statements that read a sale's header, its lines and the names shown
 * with it. Text keys use the dialect's condition in SQL and are checked again row by row with
 * holdsTextKey, so the first row the dialect accepts wins. The header and line readers pass
 * statement failures back to the caller. The single-value lookups turn a failed statement or a
 * missing row into an empty text or zero.
 */
#include "invoice/load/SaleStore.h"

#include "services/money/Conversions.h"
#include "services/store/BoundQuery.h"

#include <QSqlQuery>
#include <QVariantList>

namespace invoice {

namespace {

// One text of the first row, or the empty text when there is none.
QString FirstText(const services::StoreConnection& connection, const QString& statement,
                  const QVariantList& values) {
  auto query = services::RunBoundQuery(connection, statement, values);
  // A failed statement and an empty result both give the empty text, so callers cannot tell them
  // apart.
  return query && query->next() ? services::NzText(query->value(0)) : QString();
}

// The first row's first value whose text key (read back in `keyColumn`) holds `wanted`.
std::optional<QVariant> FirstWithTextKey(const services::StoreConnection& connection,
                                         const QString& statement, const QVariantList& values,
                                         int keyColumn, const QString& wanted) {
  auto query = services::RunBoundQuery(connection, statement, values);
  if (!query) {
    return std::nullopt;
  }
  // Rows the SQL condition lets through but the dialect's text-key rule rejects are skipped. The
  // first accepted row wins, in whatever order the store returns them.
  while (query->next()) {
    if (connection.dialect().holdsTextKey(query->value(keyColumn).toString(), wanted)) {
      // The returned value is always column 0; keyColumn only points at the key read back for the
      // check.
      return query->value(0);
    }
  }
  return std::nullopt;
}

// Archived lines join on both code and version because each version keeps its own lines.
// Pre-ticket lines join on their own code column.
QString LinesJoin(SaleSource source) {
  switch (source) {
  case SaleSource::Archived:
    return QStringLiteral("FROM FacturasOLDLin AS FL left join FacturasOLD AS F on "
                          "FL.CodigoFactura=F.Codigo AND FL.Version=F.Version ");
  case SaleSource::Preticket:
    return QStringLiteral(
        "FROM PreticketsLin AS FL left join Pretickets AS F on FL.CodigoPreticket=F.Codigo ");
  // Live leaves the switch and takes the join after it, which any value not listed also gets.
  case SaleSource::Live:
    break;
  }
  return QStringLiteral(
      "FROM FacturasLin AS FL left join Facturas AS F on FL.CodigoFactura=F.Codigo ");
}

} // namespace

std::expected<std::optional<QSqlRecord>, QString>
ReadSaleHeader(const services::StoreConnection& principal, const SaleKey& key) {
  const services::StoreDialect& dialect = principal.dialect();
  QString statement;
  QVariantList values;
  // Only live sales filter by series; archived and pre-ticket keys ignore it even when set.
  const bool bySeries = key.source == SaleSource::Live && !key.series.isEmpty();
  switch (key.source) {
  case SaleSource::Live:
    statement = QStringLiteral("SELECT * FROM Facturas WHERE Codigo=?");
    values << key.code;
    if (bySeries) {
      statement += QStringLiteral(" AND ") + dialect.textKeyCondition(QStringLiteral("Serie"));
      values << dialect.textKeyBinding(key.series);
    }
    break;
  case SaleSource::Archived:
    statement = QStringLiteral("SELECT * FROM FacturasOLD WHERE Codigo=? AND Version=?");
    values << key.code << key.browsedNumber;
    break;
  case SaleSource::Preticket:
    statement = QStringLiteral("SELECT * FROM Pretickets WHERE Codigo=?");
    // A pre-ticket is found by the browsed number alone, and key.code is not bound.
    values << key.browsedNumber;
    break;
  }
  auto query = services::RunBoundQuery(principal, statement, values);
  if (!query) {
    return std::unexpected(query.error());
  }
  // Without a series, the first row is returned. With one, rows are checked again by the dialect
  // rule: two rows with code 12, in series A and B, return the one matching the box.
  while (query->next()) {
    const QSqlRecord row = query->record();
    if (!bySeries ||
        dialect.holdsTextKey(row.value(QStringLiteral("Serie")).toString(), key.series)) {
      return std::optional<QSqlRecord>(row);
    }
  }
  return std::optional<QSqlRecord>();
}

std::expected<std::vector<SaleLine>, SaleLoadError>
ReadSaleLines(const services::StoreConnection& principal, const SaleLinesKey& key,
              const services::RegionalSettings& regional) {
  const services::StoreDialect& dialect = principal.dialect();
  // The line's series comes last, read back for the text-key rule; a store whose lines carry no
  // series is never asked for it.
  QString statement =
      QStringLiteral("SELECT FL.Unidades,FL.CodigoProducto,FL.Producto,FL.Subtotal,FL.IvaAplicado");
  // FL.Serie sits at index 5 only when bySeries is set, and the loop below reads that index under
  // the same condition.
  if (key.bySeries) {
    statement += QStringLiteral(",FL.Serie");
  }
  statement += QLatin1Char(' ') + LinesJoin(key.source);
  // The series match is appended to the left join's ON clause, before the WHERE clause starts.
  if (key.bySeries) {
    statement += QStringLiteral(" AND FL.Serie=F.Serie ");
  }
  QVariantList values;
  // Pre-tickets match their lines by the browsed number; the other sources use the header's code.
  if (key.source == SaleSource::Preticket) {
    statement += QStringLiteral(" WHERE FL.CodigoPreticket = ?");
    values << key.browsedNumber;
  } else {
    statement += QStringLiteral(" WHERE FL.CodigoFactura = ?");
    values << key.saleCode;
  }
  if (key.bySeries) {
    statement += QStringLiteral(" AND ") + dialect.textKeyCondition(QStringLiteral("FL.Serie"));
    values << dialect.textKeyBinding(key.series);
  }
  // The version is tested on the joined header F, so lines without a matching header row have a
  // null F.Version and drop out.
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
    // Lines whose series fails the dialect rule are dropped and do not count toward the line
    // number used in error details.
    if (key.bySeries && !dialect.holdsTextKey(query->value(5).toString(), key.series)) {
      continue;
    }
    // Units, subtotal and tax rate are range-checked before the line is built, and the first bad
    // value ends the read. For example, a bad Subtotal on the third kept line gives "línea 3,
    // columna Subtotal: " followed by the value.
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
    line.units = services::NzCurrency(query->value(0), regional);
    line.productCode = services::NzText(query->value(1));
    line.product = services::NzText(query->value(2));
    line.subtotal = services::NzCurrency(query->value(3), regional);
    line.taxRate = services::NzCurrency(query->value(4), regional);
    lines.push_back(std::move(line));
  }
  return lines;
}

QString ReadSellerName(const services::StoreConnection& principal, const QString& sellerCode) {
  const services::StoreDialect& dialect = principal.dialect();
  // A failed statement and an unknown seller both give the empty name.
  const auto name = FirstWithTextKey(principal,
                                     QStringLiteral("SELECT Nombre, Codigo FROM Usuarios WHERE ") +
                                         dialect.textKeyCondition(QStringLiteral("Codigo")),
                                     {dialect.textKeyBinding(sellerCode)}, 1, sellerCode);
  return name ? services::NzText(*name) : QString();
}

// Only the live Facturas table is read, whatever source the sale was loaded from.
QString ReadSaleAccount(const services::StoreConnection& principal, qint64 saleCode) {
  return FirstText(principal, QStringLiteral("SELECT Cuenta FROM Facturas WHERE Codigo=?"),
                   {saleCode});
}

QString ReadArticleDescription(const services::StoreConnection& data, const QString& article) {
  const services::StoreDialect& dialect = data.dialect();
  // Brackets quote the accented names on both engines.
  const auto description =
      FirstWithTextKey(data,
                       QStringLiteral("SELECT [Descripción], [Artículo] FROM [Artículos] WHERE ") +
                           dialect.textKeyCondition(QStringLiteral("[Artículo]")),
                       {dialect.textKeyBinding(article)}, 1, article);
  return description ? services::NzText(*description) : QString();
}

QString ReadPaymentName(const services::StoreConnection& principal, const QString& code) {
  const services::StoreDialect& dialect = principal.dialect();
  const auto name = FirstWithTextKey(principal,
                                     QStringLiteral("SELECT Nombre, Codigo FROM Pagos WHERE ") +
                                         dialect.textKeyCondition(QStringLiteral("Codigo")),
                                     {dialect.textKeyBinding(code)}, 1, code);
  return name ? services::NzText(*name) : QString();
}

QString ReadTicketBaiIdentifier(const services::StoreConnection& principal, const QString& series,
                                const QString& code) {
  // The code is trimmed before the whole-number check, so " 12 " looks up sale 12; a code that is
  // no whole number runs no query.
  const auto key = services::wholeNumber(code.trimmed());
  if (!key) {
    return {};
  }
  const services::StoreDialect& dialect = principal.dialect();
  const auto identifier = FirstWithTextKey(
      principal,
      QStringLiteral("SELECT TicketBai1, Serie FROM Facturas WHERE Codigo = ? AND ") +
          dialect.textKeyCondition(QStringLiteral("Serie")),
      {*key, dialect.textKeyBinding(series)}, 1, series);
  return identifier ? services::NzText(*identifier) : QString();
}

std::expected<std::optional<QSqlRecord>, QString>
ReadSaleDocumentLinks(const services::StoreConnection& principal, qint64 saleKey) {
  // The selected columns follow the order the header lists, so callers may read them by position.
  auto row = services::RunBoundQuery(
      principal,
      QStringLiteral("SELECT Codigo, Fecha, hora, RSA, codigoT, CodigoDeFactura, FechaDeFactura, "
                     "HoraDeFactura, RSAvd, CodigoTD, codigoNC FROM Facturas WHERE Codigo=?"),
      {saleKey});
  if (!row) {
    return std::unexpected(row.error());
  }
  // Only the first row is used. A failed statement is passed on, and an empty result gives an
  // empty optional.
  if (!row->next()) {
    return std::optional<QSqlRecord>();
  }
  return std::optional<QSqlRecord>(row->record());
}

// The typed text is always bound, so quotes, "%" and "_" are only characters to look for.
std::optional<QStringList> FindClientRow(const services::StoreConnection& principal,
                                         const ClientSearch& search, const QString& typed) {
  const services::StoreDialect& dialect = principal.dialect();
  // Table and column names come from the ClientSearch as given; only the typed text is bound.
  QString sql = QStringLiteral("SELECT ") + search.columns.join(QLatin1Char(',')) +
                QLatin1Char(',') + search.keyColumn + QStringLiteral(" FROM ") + search.table +
                QStringLiteral(" WHERE ") + dialect.textKeyCondition(search.keyColumn);
  if (search.newestFirst) {
    // The embedded store keeps the day and the time apart; the time settles a day's sales.
    sql += QStringLiteral(" ORDER BY Fecha DESC, hora DESC");
  }
  auto rows = services::RunBoundQuery(principal, sql, {dialect.textKeyBinding(typed)});
  if (!rows) {
    return std::nullopt; // an older store without the table: the next search may still find it
  }
  // The key column is selected last, so its index equals the number of requested columns: three
  // columns put the key at index 3.
  const int keyPosition = static_cast<int>(search.columns.size());
  while (rows->next()) {
    // Rows the SQL condition returned but the dialect's rule rejects are skipped; with
    // newestFirst, the newest accepted sale wins.
    if (!dialect.holdsTextKey(rows->value(keyPosition).toString(), typed)) {
      continue;
    }
    QStringList values;
    for (int column = 0; column < keyPosition; ++column) {
      values << services::NzText(rows->value(column));
    }
    return values;
  }
  return std::nullopt;
}

qint64 ReadDocumentNumber(const services::StoreConnection& principal, qint64 saleCode) {
  auto query = services::RunBoundQuery(
      principal, QStringLiteral("SELECT CodigoDeFactura FROM Facturas WHERE Codigo=?"), {saleCode});
  // A null CodigoDeFactura gives 0 through toLongLong, the same as no row or a failed statement.
  return query && query->next() ? query->value(0).toLongLong() : 0;
}

qint64 CountArchivedVersions(const services::StoreConnection& principal, qint64 saleCode) {
  auto query = services::RunBoundQuery(
      principal, QStringLiteral("SELECT COUNT(Version) FROM FacturasOLD WHERE Codigo=?"),
      {saleCode});
  // A failed statement, such as one on a store without FacturasOLD, also gives 0.
  return query && query->next() ? query->value(0).toLongLong() : 0;
}

QString ReadPreticketList(const services::StoreConnection& principal, qint64 saleCode) {
  auto query = services::RunBoundQuery(
      principal, QStringLiteral("SELECT Pretickets FROM Facturas WHERE Codigo=?"), {saleCode});
  // The list is returned as stored, without splitting it into codes.
  return query && query->next() ? query->value(0).toString() : QString();
}

} // namespace invoice
