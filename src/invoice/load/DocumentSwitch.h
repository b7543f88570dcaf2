#pragma once

#include "invoice/load/Sale.h"
#include "invoice/page/PageModel.h"

#include <QString>

#include <expected>

namespace services {
class Store;
} // namespace services

namespace invoice {

// The double-click on the document label of a Portuguese sale of the older numbering (dated 2012
// or earlier, or without a date): the label steps through the documents the sale stands behind —
// "Venda", "Ticket", "Venda dinheiro", "T. Devolução", "Nota de crédito" — and the page shows the
// number, date, time and certification mark of the one it reaches. Reads the store, never writes.
class DocumentSwitch {
 public:
  explicit DocumentSwitch(const services::Store& store);

  // Whether the label switches at all for this page: a Portuguese live sale whose page date is not
  // a year after 2012 (later documents are numbered by the point-of-sale program).
  static bool applies(const PageModel& page, const Sale& sale);

  // Shows the next document after the one the label names. True when the page changed; false when
  // the switch does not apply, the label names no document of the sale, or there is nothing else to
  // show. The store's message when the sale cannot be read.
  std::expected<bool, QString> showNext(PageModel& page, const Sale& sale) const;

 private:
  const services::Store& m_store;
};

} // namespace invoice
