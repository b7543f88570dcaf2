#pragma once

#include "invoice/print/PrinterSelection.h"
#include "invoice/render/SheetOutput.h"
#include "services/RunSettings.h"
#include "services/store/Setting.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace services {
class Dialogs;
class Store;
} // namespace services

namespace invoice {

class PageModel;
class PrinterPicker;
class PrintJobConversion;
class SettingsSource;

// What the invoice form does once the print button's job has run.
enum class PrintOutcome {
  StayOpen, // stopped before printing (no client for a Portuguese document, next mode at its end)
  Close,    // the operator picked no printer: closed without printing
  ShowNext, // browsing: load the next version or pre-ticket (its number in `nextNumber`)
  Printed,  // every sheet accepted, sale written back and marked: close
  Failed,   // the printer or PDF writer refused: the operator was told, nothing was marked
};

struct PrintResult {
  PrintOutcome outcome = PrintOutcome::StayOpen;
  qint64 nextNumber = 0;
  int sheets = 0;
  QString destination; // printer name or PDF path
};

// Everything the job needs from the run around it.
struct PrintJobContext {
  const services::Store& store;
  SettingsSource& settings;
  services::Dialogs& dialogs;
  const services::RunSettings& run;
  QString applicationFolder;
  QString workFolder;
  std::optional<QString> pdfFile; // the tool's own --pdf: every sheet into that file
  // The invoice form's translation of its texts (returns them unchanged outside Portuguese mode).
  std::function<QString(const QString&)> translate;
  PrintJobConversion& conversion;
  PrinterPicker& picker;
  // The shop's layout files, applied before each sheet; empty where they do not restyle paper.
  std::function<void(PageModel&)> applyLayoutFiles;
  // Opens the sheets' destination (a printer or a PDF file).
  std::function<std::unique_ptr<SheetOutput>(const PrinterTarget&)> openOutput;
  // The installed printers.
  std::function<InstalledPrinters()> installedPrinters;
  // Shows the grid's amounts as a Portuguese cash-sale document shows them (empty: left alone).
  std::function<void(PageModel&)> showCashSaleAmounts = {};
};

// The print button's job: settles paper and orientation, prepares the page for it, picks the
// printer, prints the sheets (pages with their number and continuation note, or the Portuguese
// copies), writes the client back to the sale and marks it printed. Every write is keyed by the
// sale's own key, never by the number the page shows: in Portuguese mode that is a document
// number, which may well be another sale's key.
class PrintJob {
 public:
  PrintJob(PageModel& page, QString saleKey, PrintJobContext context);

  PrintResult run();

  // The paper the settings or the operator's answers give.
  static SheetFormat ChoosePaper(const SettingsSource& settings, services::Dialogs& dialogs,
                                 const std::function<QString(const QString&)>& translate);

 private:
  std::optional<PrintResult> nextMode();
  bool portugueseClientCheck();
  void convert(bool toCashSale);
  void prepareForPaper(const SheetFormat& format);
  PrintResult printSheets(const SheetFormat& format, const PrinterTarget& target);
  std::expected<void, QString> writeBack();
  QString translated(const QString& text) const;
  bool isOn(const services::Setting& setting) const;
  bool hasMarker(const QString& fileName) const;

  PageModel& m_page;
  QString m_saleKey;
  qint64 m_key = 0; // the sale key once checked to be a whole number
  PrintJobContext m_context;
};

} // namespace invoice
