#pragma once

#include "invoice/output/CupsQueue.h"
#include "invoice/render/SheetOutput.h"

#include <QPainter>
#include <QPrinter>
#include <QString>
#include <QTemporaryFile>

#include <memory>
#include <optional>

namespace invoice {

// Sheets on a QPrinter: a CUPS (or Windows) printer by name. Under CUPS the document is first
// drawn into a file with the printer's own margins and then sent as one job, so that a queue that
// is missing or refuses jobs is known before printing and a job that was not created is known
// after: the invoice is then not reported as printed.
class PrinterSheetOutput : public SheetOutput {
 public:
  // The installed printer of that name; an empty name is the system's default printer.
  static std::unique_ptr<PrinterSheetOutput> toPrinter(const QString& printerName);

  std::expected<void, QString> begin(const SheetFormat& format) override;
  QPainter& painter() override { return m_painter; }
  QRectF printableArea() const override;
  double resolution() const override;
  bool nextSheet() override;
  std::expected<void, QString> finish() override;
  QString destination() const override;

 private:
  PrinterSheetOutput();

  std::expected<void, QString> submit();

  QPrinter m_printer;
  QPainter m_painter;
  std::optional<CupsQueue> m_queue;
  QTemporaryFile m_document;
  bool m_sheetRefused = false;
};

} // namespace invoice
