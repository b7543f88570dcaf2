#pragma once

#include "invoice/render/SheetOutput.h"

#include <QPainter>
#include <QPrinter>
#include <QString>

#include <memory>

namespace invoice {

// Sheets on a QPrinter: a CUPS (or Windows) printer by name, or a PDF file.
class PrinterSheetOutput : public SheetOutput {
 public:
  // A PDF file at `path`.
  static std::unique_ptr<PrinterSheetOutput> toPdf(const QString& path);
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

  QPrinter m_printer;
  QPainter m_painter;
  bool m_sheetRefused = false;
};

} // namespace invoice
