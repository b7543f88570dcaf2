#include "invoice/load/DocumentSwitch.h"

#include "invoice/load/CertificationMark.h"
#include "invoice/load/CertifiedYear.h"
#include "invoice/load/SaleHeaderPage.h"
#include "invoice/load/SaleStore.h"
#include "invoice/page/PageElements.h"

#include "services/money/Conversions.h"
#include "services/store/SqlLiterals.h"
#include "services/store/Store.h"

#include <QDateTime>

#include <optional>

namespace invoice {

namespace {

enum class Document { Sale, Ticket, CashSale, ReturnTicket, CreditNote };

struct DocumentCaption {
  Document document;
  const char* caption;
};

// The captions the document label shows, as Portuguese shops know them.
constexpr DocumentCaption Captions[] = {
    {Document::Sale, "Venda"},
    {Document::Ticket, "Ticket"},
    {Document::CashSale, "Venda dinheiro"},
    {Document::ReturnTicket, "T. Devolução"},
    {Document::CreditNote, "Nota de crédito"},
};

QString CaptionOf(Document document) {
  for (const DocumentCaption& entry : Captions) {
    if (entry.document == document) {
      return QString::fromUtf8(entry.caption);
    }
  }
  return {};
}

std::optional<Document> DocumentNamed(const QString& caption) {
  for (const DocumentCaption& entry : Captions) {
    if (caption == QString::fromUtf8(entry.caption)) {
      return entry.document;
    }
  }
  return std::nullopt;
}

// What one document shows on the page.
struct DocumentFace {
  QString number;
  QVariant date;
  QVariant time;
  QString signature;
};

// The documents linked to one sale, as its row in Facturas holds them. The ticket, the return
// ticket and the credit note carry the sale's own date, time and signature; the cash-sale document
// has its own.
struct SaleDocuments {
  DocumentFace sale;
  QString ticket;
  DocumentFace cashSale;
  QString returnTicket;
  QString creditNote;

  DocumentFace face(Document document) const {
    switch (document) {
    case Document::Sale:
      return sale;
    case Document::Ticket:
      return {ticket, sale.date, sale.time, sale.signature};
    case Document::CashSale:
      return cashSale;
    case Document::ReturnTicket:
      return {returnTicket, sale.date, sale.time, sale.signature};
    case Document::CreditNote:
      return {creditNote, sale.date, sale.time, sale.signature};
    }
    return sale;
  }
};

// A link counts when it reads as a whole number above 0; texts such as "0" or "FS P/12" do not.
bool Linked(const QString& number) {
  const std::optional<qint64> value = services::wholeNumber(number);
  return value && *value > 0;
}

// The document after `shown`; nullopt when a plain sale has nothing else to show.
std::optional<Document> NextDocument(Document shown, const SaleDocuments& links) {
  switch (shown) {
  case Document::Sale:
    if (Linked(links.ticket)) {
      return Document::Ticket;
    }
    if (Linked(links.cashSale.number)) {
      return Document::CashSale;
    }
    if (Linked(links.returnTicket)) {
      return Document::ReturnTicket;
    }
    if (Linked(links.creditNote)) {
      return Document::CreditNote;
    }
    return std::nullopt;
  case Document::Ticket:
    if (Linked(links.cashSale.number)) {
      return Document::CashSale;
    }
    [[fallthrough]];
  case Document::CashSale:
    if (Linked(links.returnTicket)) {
      return Document::ReturnTicket;
    }
    if (Linked(links.creditNote)) {
      return Document::CreditNote;
    }
    return Document::Sale;
  case Document::ReturnTicket:
  case Document::CreditNote:
    return Document::Sale;
  }
  return std::nullopt;
}

std::expected<std::optional<SaleDocuments>, QString>
ReadSaleDocuments(const services::StoreConnection& principal, qint64 saleKey) {
  auto found = ReadSaleDocumentLinks(principal, saleKey);
  if (!found) {
    return std::unexpected(found.error());
  }
  if (!*found) {
    return std::optional<SaleDocuments>();
  }
  const QSqlRecord& row = **found;
  const auto text = [&row](int column) { return services::NzText(row.value(column)); };
  SaleDocuments links;
  links.sale = {text(0), row.value(1), row.value(2), text(3)};
  links.ticket = text(4);
  links.cashSale = {text(5), row.value(6), row.value(7), text(8)};
  links.returnTicket = text(9);
  links.creditNote = text(10);
  return links;
}

QString PageTimeText(const QVariant& value) {
  const QDateTime parsed = services::ParseStoreDateTime(value);
  return parsed.isValid() ? parsed.toString(QStringLiteral("HH:mm:ss")) : QString();
}

void ShowDocument(PageModel& page, Document document, const DocumentFace& face) {
  page.at(elements::Title).text = CaptionOf(document);
  page.at(elements::Code).text = face.number;
  page.at(elements::Date).text = PageDateText(face.date);
  page.at(elements::Time).text = PageTimeText(face.time);
  page.at(elements::Closing2).text = CertificationMark(face.signature);
}

} // namespace

DocumentSwitch::DocumentSwitch(const services::Store& store) : m_store(store) {}

bool DocumentSwitch::applies(const PageModel& page, const Sale& sale) {
  const services::RunSettings& run = sale.run;
  return run.portugueseMode && !run.archivedVersionMode && !run.preticketMode &&
         !ShowsCertifiedYear(page);
}

std::expected<bool, QString> DocumentSwitch::showNext(PageModel& page, const Sale& sale) const {
  if (!applies(page, sale)) {
    return false;
  }
  const std::optional<Document> shown = DocumentNamed(page.at(elements::Title).text);
  // Every document is a link column of the sale's own row, so the row is read by the sale's key:
  // the number on the page (a ticket number, say) may belong to a sale of another series too.
  const std::optional<qint64> saleKey = services::wholeNumber(sale.Codigo);
  if (!shown || !saleKey) {
    return false;
  }
  const auto links = ReadSaleDocuments(m_store.principal(), *saleKey);
  if (!links) {
    return std::unexpected(links.error());
  }
  if (!links->has_value()) {
    return false;
  }
  const std::optional<Document> next = NextDocument(*shown, **links);
  if (!next) {
    return false;
  }
  ShowDocument(page, *next, (*links)->face(*next));
  return true;
}

} // namespace invoice
