/*
 * Prints sheets on a system printer through QPrinter, with a CUPS detour on Linux. toPrinter picks
 * the printer and looks up its queue. With a queue, begin checks that it takes jobs and redirects
 * the printer into a temporary file, and finish ends painting and submits that file through lp.
 * Without a queue the printer is driven directly, and finish only checks its state.
 */
#include "invoice/output/PrinterSheetOutput.h"

#include "invoice/output/SheetLayout.h"

#include <QDir>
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
#ifdef Q_OS_LINUX
  // Qt's choice: the named printer, else the default, else the first one installed.
  output->m_queue = CupsQueue::find(output->m_printer.printerName());
#endif
  return output;
}

std::expected<void, QString> PrinterSheetOutput::begin(const SheetFormat& format) {
  m_printer.setDocName(QStringLiteral("CAJORA A4A5"));
  m_printer.setFullPage(false);
  const QPageLayout layout = SheetLayout(format);
  // A printer with larger hardware margins takes its own minimum instead.
  if (!m_printer.setPageLayout(layout)) {
    // When the full layout is rejected, size and orientation are still applied and the printer's
    // own margins remain.
    m_printer.setPageSize(layout.pageSize());
    m_printer.setPageOrientation(layout.orientation());
  }
  if (m_queue) {
    if (auto accepting = m_queue->acceptsJobs(); !accepting) {
      return std::unexpected(
          QStringLiteral("No se puede imprimir en %1: %2").arg(destination(), accepting.error()));
    }
    // A file name without the PDF suffix keeps the printer's own format and margins; the file is
    // sent once it is complete.
    m_document.setFileTemplate(QDir::temp().filePath(QStringLiteral("cajora-a4a5-XXXXXX")));
    if (!m_document.open()) {
      return std::unexpected(QStringLiteral("No se pudo preparar la impresión en %1: %2")
                                 .arg(destination(), m_document.errorString()));
    }
    // The file is opened only to create its unique name and then closed so QPrinter can write to
    // that name; QTemporaryFile removes it when the output is destroyed.
    m_document.close();
    m_printer.setOutputFileName(m_document.fileName());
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
  // Ending the painter completes the document, so a failed end, a refused sheet or an error state
  // stops before anything is submitted.
  const bool ended = m_painter.isActive() ? m_painter.end() : false;
  if (!ended || m_sheetRefused || m_printer.printerState() == QPrinter::Error ||
      m_printer.printerState() == QPrinter::Aborted) {
    return std::unexpected(QStringLiteral("No se pudo imprimir en ") + destination());
  }
  return m_queue ? submit() : std::expected<void, QString>();
}

std::expected<void, QString> PrinterSheetOutput::submit() {
  // The page size key, such as A4 or A5, becomes the media option, so lp prints on the sheet the
  // layout was drawn for.
  QStringList options{QStringLiteral("media=") + m_printer.pageLayout().pageSize().key()};
  if (m_printer.pageLayout().orientation() == QPageLayout::Landscape) {
    options << QStringLiteral("landscape");
  }
  auto submitted = m_queue->submit(m_document.fileName(), m_printer.docName(), options);
  if (!submitted) {
    return std::unexpected(
        QStringLiteral("No se pudo imprimir en %1: %2").arg(destination(), submitted.error()));
  }
  return {};
}

QString PrinterSheetOutput::destination() const {
  // The queue's name is preferred because it is the one lpstat resolved, including a default; an
  // empty queue name falls back to the printer's.
  return m_queue && !m_queue->name().isEmpty() ? m_queue->name() : m_printer.printerName();
}

} // namespace invoice
