#include "invoice/form/TicketCommand.h"

#include "invoice/load/CertifiedYear.h"
#include "invoice/load/Sale.h"
#include "invoice/load/SaleHeaderPage.h"
#include "invoice/page/PageElements.h"
#include "invoice/page/PageModel.h"
#include "invoice/print/ClientSaving.h"
#include "invoice/print/PrintJobConversion.h"
#include "invoice/print/SaleWrites.h"
#include "services/Dialogs.h"
#include "services/money/Conversions.h"
#include "services/store/BoundQuery.h"
#include "services/store/SqlLiterals.h"
#include "services/store/Store.h"
#include "services/text/TextFields.h"

#include <QDateTime>

namespace invoice {

namespace {

const QString TicketTitle = QStringLiteral("A4/A5");
const QString CancelledText = QStringLiteral("ANULADA");

QString TextOf(const PageModel& page, const QString& name) {
  const PageElement* element = page.find(name);
  return element == nullptr ? QString() : element->text;
}

QString Client(const PageModel& page, int row) {
  return TextOf(page, elements::ClientLines(row));
}

// Portuguese documents dated after 2012 carry the point-of-sale program's certified number; older
// ones (or undated) are numbered here.
} // namespace

TicketCommand::TicketCommand(const PageModel& page, const Sale& sale, TicketContext context)
    : m_page(page), m_sale(sale), m_context(std::move(context)) {}

QString TicketCommand::translated(const QString& text) const {
  return m_context.translate ? m_context.translate(text) : text;
}

void TicketCommand::tell(const QString& title, const QString& message) {
  m_context.dialogs.message(services::MessageKind::Critical, translated(title),
                            translated(message));
}

TicketOutcome TicketCommand::run() {
  const auto key = services::wholeNumber(m_sale.Codigo.trimmed());
  if (!key) {
    tell(TicketTitle, QStringLiteral("No hay ninguna venta que imprimir."));
    return TicketOutcome::Failed;
  }
  const bool portuguese = m_context.run.portugueseMode;
  const bool certified = portuguese && ShowsCertifiedYear(m_page);
  // A cancelled sale's client is locked on screen: it is left as the store has it.
  const bool cancelled = ShowsCancelledSale(m_page);
  if (!cancelled && !writeClient(*key, certified)) {
    return TicketOutcome::Failed;
  }
  if (portuguese && !certified && !cancelled && Client(m_page, 3).trimmed() != CancelledText &&
      !makeCashSaleDocument(*key)) {
    return TicketOutcome::Failed;
  }
  if (m_context.run.ticketStopsAfterClient && !m_context.run.ticketStopValue.isEmpty()) {
    return TicketOutcome::ClientOnly;
  }
  m_context.run.saleCode = QString::number(*key);
  return markPrinted(*key) ? TicketOutcome::HandedBack : TicketOutcome::Failed;
}

bool TicketCommand::writeClient(qint64 key, bool certified) {
  ClientLines lines;
  for (int row = 0; row < elements::ClientLines.count; ++row) {
    lines[static_cast<std::size_t>(row)] = Client(m_page, row);
  }
  const FourthClientLine fourth = m_context.run.portugueseMode && !certified
                                      ? FourthClientLine::Empty // a ticket carries no fourth line
                                  : certified ? FourthClientLine::Split
                                              : FourthClientLine::AsTyped;
  if (auto written = WriteSaleClient(m_context.store.principal(), key, {lines, fourth}); !written) {
    m_context.dialogs.message(services::MessageKind::Critical, translated(TicketTitle),
                              translated(QStringLiteral("No se pudo guardar el cliente: ")) +
                                  written.error());
    return false;
  }
  // The sale holds its client; a client file that cannot take it is no reason to stop.
  if (auto saved = SaveClient(m_context.store.data(), lines, certified); !saved) {
    m_context.dialogs.message(services::MessageKind::Exclamation, translated(TicketTitle),
                              translated(QStringLiteral("No se pudo guardar el cliente: ")) +
                                  saved.error());
  }
  return true;
}

// Made on a copy of the page: the ticket is printed by the point-of-sale program, so the screen
// keeps showing the sale. A sale numbered before, or a credit note, is left as it is.
bool TicketCommand::makeCashSaleDocument(qint64 key) {
  PageModel copy = m_page;
  ConversionRequest request{copy, key, m_context.store, true, {}};
  request.claimsOriginal = false;
  const auto made = m_context.conversion.convert(request);
  if (!made) {
    m_context.dialogs.message(services::MessageKind::Critical, made.error().title,
                              made.error().message);
    return false;
  }
  return true;
}

bool TicketCommand::markPrinted(qint64 key) {
  if (auto marked = WritePrintedSale(m_context.store.principal(), key, std::nullopt,
                                     m_context.run.portugueseMode);
      !marked) {
    m_context.dialogs.message(
        services::MessageKind::Critical, translated(TicketTitle),
        translated(QStringLiteral("No se pudo marcar la venta como impresa: ")) + marked.error());
    return false;
  }
  return true;
}

} // namespace invoice
