#pragma once

#include "services/RunSettings.h"

#include <QString>

#include <functional>

namespace services {
class Dialogs;
class Store;
} // namespace services

namespace invoice {

class PageModel;
class PrintJobConversion;
struct Sale;

// How the ticket command ended.
enum class TicketOutcome {
  ClientOnly, // the command line asked to stop once the client was written
  HandedBack, // client written, a due cash-sale document made, the sale marked printed
  Failed,     // stopped with a message to the operator; the marks are not set
};

// What the ticket command needs from the run.
struct TicketContext {
  const services::Store& store;
  services::Dialogs& dialogs;
  // The run's hand-back key (its first part becomes the sale's key) is the command's to change.
  services::RunSettings& run;
  PrintJobConversion& conversion;
  std::function<QString(const QString&)> translate;
};

// `cmdImprimirT`: hands the sale back to the point-of-sale program to be printed there as a
// ticket. Writes the client to the sale and the client file, numbers and signs an older Portuguese
// sale as a cash-sale document (the page is not changed), and marks the sale printed. Every write
// is keyed by the sale's own key, never by the number the page shows.
class TicketCommand {
 public:
  TicketCommand(const PageModel& page, const Sale& sale, TicketContext context);

  TicketOutcome run();

 private:
  [[nodiscard]] bool writeClient(qint64 key, bool certified);
  [[nodiscard]] bool makeCashSaleDocument(qint64 key);
  [[nodiscard]] bool markPrinted(qint64 key);
  void tell(const QString& title, const QString& message);
  QString translated(const QString& text) const;

  const PageModel& m_page;
  const Sale& m_sale;
  TicketContext m_context;
};

} // namespace invoice
