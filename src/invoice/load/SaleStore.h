#pragma once

#include "invoice/load/Sale.h"
#include "invoice/load/SaleLine.h"
#include "invoice/load/SaleLoadError.h"

#include "services/money/RegionalSettings.h"
#include "services/store/StoreConnection.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <expected>
#include <optional>
#include <vector>

// Every statement that reads a sale and what the invoice shows with it. Every outside value is
// bound, and codes, series and names compare by the store dialect's text-key rule, the one the
// settings store follows: without regard to case, letters beyond ASCII included.
namespace invoice {

// Which header row the load asks for. Every number has been checked to be whole before it gets
// here.
struct SaleKey {
  SaleSource source = SaleSource::Live;
  qint64 code = 0;          // the sale code (live and archived)
  QString series;           // live only: the series box, empty for none
  qint64 browsedNumber = 0; // the version (archived) or the pre-ticket code
};

// The header row of the sale, nothing when the store has none, or the driver's message when the
// statement fails.
std::expected<std::optional<QSqlRecord>, QString>
ReadSaleHeader(const services::StoreConnection& principal, const SaleKey& key);

struct SaleLinesKey {
  SaleSource source = SaleSource::Live;
  qint64 saleCode = 0;      // the header's own key (live and archived)
  qint64 browsedNumber = 0; // the version (archived) or the pre-ticket code
  bool bySeries = false;    // lines carry the series too: join and select on it
  QString series;           // the header's series
};

// The sale's lines in line order; a Store error with the driver's message when the statement
// fails, a DamagedValue error naming the line, column and value when an amount is beyond range.
std::expected<std::vector<SaleLine>, SaleLoadError>
ReadSaleLines(const services::StoreConnection& principal, const SaleLinesKey& key,
              const services::RegionalSettings& regional);

// The seller's name for a seller code; empty when there is none or the store cannot say.
QString ReadSellerName(const services::StoreConnection& principal, const QString& sellerCode);

// The account (table) a live sale was rung up on; empty when there is none.
QString ReadSaleAccount(const services::StoreConnection& principal, qint64 saleCode);

// The long description of an article; empty when the article or its description is missing.
QString ReadArticleDescription(const services::StoreConnection& data, const QString& article);

// The name of a payment method by its code; empty when there is none.
QString ReadPaymentName(const services::StoreConnection& principal, const QString& code);

// The TicketBAI identifier kept with a sale; empty when the code is not a whole number, the sale
// has none or the store cannot say.
QString ReadTicketBaiIdentifier(const services::StoreConnection& principal, const QString& series,
                                const QString& code);

// The sale's row with the numbers, dates, times and signatures of the documents linked to it
// (Codigo, Fecha, hora, RSA, codigoT, CodigoDeFactura, FechaDeFactura, HoraDeFactura, RSAvd,
// CodigoTD, codigoNC, in that order); nothing when the store has no such sale.
std::expected<std::optional<QSqlRecord>, QString>
ReadSaleDocumentLinks(const services::StoreConnection& principal, qint64 saleKey);

// One client search: the first row of `table` whose `keyColumn` holds the typed text, its
// `columns` read with nulls as empty texts. Newest sale first where the table has sales.
struct ClientSearch {
  QString table;
  QString keyColumn;
  QStringList columns;
  bool newestFirst;
};

// The first row the search finds; nothing when none does or the table is missing (an older store).
std::optional<QStringList> FindClientRow(const services::StoreConnection& principal,
                                         const ClientSearch& search, const QString& typed);

// The number of the document the sale was converted to (CodigoDeFactura); 0 when it has none.
qint64 ReadDocumentNumber(const services::StoreConnection& principal, qint64 saleCode);

// How many archived versions a sale has.
qint64 CountArchivedVersions(const services::StoreConnection& principal, qint64 saleCode);

// The sale's pre-ticket list, as its row keeps it (codes separated by ";"); empty for none.
QString ReadPreticketList(const services::StoreConnection& principal, qint64 saleCode);

} // namespace invoice
