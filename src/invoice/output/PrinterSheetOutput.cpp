#include "invoice/output/PrinterSheetOutput.h"

#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

namespace invoice {

namespace {
// Small enough that the wide page (7765 twips high) fits an A5 landscape sheet; a printer that
// needs more keeps its own minimum and leaves out what falls outside.
constexpr double SheetMarginMillimetres = 5;
} // namespace

PrinterSheetOutput::PrinterSheetOutput() : m_printer(QPrinter::HighResolution) {}

std::unique_ptr<PrinterSheetOutput> PrinterSheetOutput::toPdf(const QString& path) {
  std::unique_ptr<PrinterSheetOutput> output(new PrinterSheetOutput());
  output->m_printer.setOutputFormat(QPrinter::PdfFormat);
  output->m_printer.setOutputFileName(path);
  return output;
}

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
  const QPageSize size(format.size == PaperSize::A4 ? QPageSize::A4 : QPageSize::A5);
  const QPageLayout::Orientation orientation = format.orientation == PaperOrientation::Portrait
                                                   ? QPageLayout::Portrait
                                                   : QPageLayout::Landscape;
  const QMarginsF margins(SheetMarginMillimetres, SheetMarginMillimetres, SheetMarginMillimetres,
                          SheetMarginMillimetres);
  QPageLayout layout(size, orientation, margins, QPageLayout::Millimeter);
  // A printer with larger hardware margins takes its own minimum instead.
  layout.setMode(QPageLayout::StandardMode);
  if (!m_printer.setPageLayout(layout)) {
    m_printer.setPageSize(size);
    m_printer.setPageOrientation(orientation);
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
  if (m_printer.outputFormat() == QPrinter::PdfFormat) {
    const QFileInfo written(m_printer.outputFileName());
    if (!written.exists() || written.size() == 0) {
      return std::unexpected(QStringLiteral("No se pudo escribir el PDF ") + destination());
    }
  }
  return {};
}

QString PrinterSheetOutput::destination() const {
  if (m_printer.outputFormat() == QPrinter::PdfFormat) {
    return m_printer.outputFileName();
  }
  return m_printer.printerName();
}

} // namespace invoice
