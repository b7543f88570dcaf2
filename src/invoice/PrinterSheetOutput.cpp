#include "invoice/PrinterSheetOutput.h"

#include "invoice/SheetLayout.h"

#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

namespace invoice {

PrinterSheetOutput::PrinterSheetOutput() : m_printer(QPrinter::HighResolution) {}

std::unique_ptr<PrinterSheetOutput> PrinterSheetOutput::toPrinter(const QString& printerName) {
  std::unique_ptr<PrinterSheetOutput> output(new PrinterSheetOutput());
  output->m_printer.setOutputFormat(QPrinter::NativeFormat);
  if (!printerName.isEmpty()) {
    output->m_printer.setPrinterName(printerName);
  }
  return output;
}

std::expected<void, QString> PrinterSheetOutput::begin(const SheetFormat& format) {
  m_printer.setDocName(QStringLiteral("CAJORA A4A5"));
  m_printer.setFullPage(false);
  const QPageLayout layout = SheetLayout(format);
  // A printer with larger hardware margins takes its own minimum instead.
  if (!m_printer.setPageLayout(layout)) {
    m_printer.setPageSize(layout.pageSize());
    m_printer.setPageOrientation(layout.orientation());
  }
  if (!m_printer.isValid()) {
    return std::unexpected(QStringLiteral("La impresora no está disponible: ") + destination());
  }
  if (!m_painter.begin(&m_printer)) {
    return std::unexpected(QStringLiteral("No se pudo empezar la impresión en ") + destination());
  }
  return {};
}

QRectF PrinterSheetOutput::printableArea() const {
  return QRectF(QPointF(0, 0), m_printer.pageRect(QPrinter::DevicePixel).size());
}

double PrinterSheetOutput::resolution() const {
  return m_printer.resolution();
}

bool PrinterSheetOutput::nextSheet() {
  if (!m_printer.newPage()) {
    m_sheetRefused = true;
  }
  return !m_sheetRefused;
}

std::expected<void, QString> PrinterSheetOutput::finish() {
  const bool ended = m_painter.isActive() ? m_painter.end() : false;
  if (!ended || m_sheetRefused || m_printer.printerState() == QPrinter::Error ||
      m_printer.printerState() == QPrinter::Aborted) {
    return std::unexpected(QStringLiteral("No se pudo imprimir en ") + destination());
  }
  return {};
}

QString PrinterSheetOutput::destination() const {
  return m_printer.printerName();
}

} // namespace invoice
