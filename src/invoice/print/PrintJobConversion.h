#pragma once

#include <QString>
#include <QtGlobal>

#include <expected>
#include <functional>

namespace services {
class Store;
} // namespace services

namespace invoice {

class PageModel;

// What the print job hands the conversion: the page to rewrite, the sale's own key (never the
// number the page shows, which may be another sale's key) and the open store.
struct ConversionRequest {
  PageModel& page;
  qint64 saleKey = 0;
  const services::Store& store;
  // The sale is of the older numbering (dated 2012 or earlier, or undated): it is shown, and first
  // numbered and signed when it is not yet, as a cash-sale document.
  bool convertsToCashSale = false;
  // Shows the grid's amounts as a cash-sale document shows them; empty: the grid is left alone.
  std::function<void(PageModel&)> showCashSaleAmounts;
  // Whether this run prints on a page printer and so claims the sale's one "Original" (a sale
  // handed back as a ticket is printed elsewhere).
  bool claimsOriginal = true;
};

// What the page shows once the conversion has run.
enum class ConvertedDocument {
  AsLoaded, // nothing to convert: the page is as it was loaded
  NewCashSale,
  StoredCashSale,
  CreditNote,
};

// Why the sale could not become a document; nothing was written. The print job tells the operator
// and prints the sale as it was loaded.
struct ConversionFailure {
  QString title;
  QString message;
};

// Numbers and signs an older Portuguese sale as a cash-sale document before it is printed,
// rewriting the page's title, number, date and time, and settles whether this run prints the
// sale's one "Original".
class PrintJobConversion {
 public:
  virtual ~PrintJobConversion() = default;
  virtual std::expected<ConvertedDocument, ConversionFailure>
  convert(const ConversionRequest& request) = 0;
  // The sheets did not come out after `convert`: an "Original" this run claimed is given back, so
  // the next print is the original.
  virtual void printingFailed(const services::Store&) {}
};

// For runs without Portuguese documents: the sale prints as it was loaded.
class NoPrintJobConversion : public PrintJobConversion {
 public:
  std::expected<ConvertedDocument, ConversionFailure> convert(const ConversionRequest&) override {
    return ConvertedDocument::AsLoaded;
  }
};

} // namespace invoice
