#include "invoice/print/PrinterSelection.h"

#include "services/FileLookup.h"
#include "services/ShopTextFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>

namespace invoice {

PrinterTarget SelectPrinter(const std::optional<QString>& pdfFile,
                            const QString& commandLinePrinter, const QString& jobPrinter,
                            const InstalledPrinters& installed, const QString& workFolder,
                            const QString& saleKey) {
  if (pdfFile) {
    return {PrinterTarget::Kind::Pdf, *pdfFile, false};
  }
  // The command line's printer counts even when it is not installed: then the default serves.
  const QString wanted = commandLinePrinter.isEmpty() ? jobPrinter : commandLinePrinter;
  if (!wanted.isEmpty() && installed.names.contains(wanted)) {
    return {PrinterTarget::Kind::Printer, wanted, false};
  }
  if (!installed.defaultName.isEmpty() || !installed.names.isEmpty()) {
    return {PrinterTarget::Kind::Printer, installed.defaultName, false};
  }
  const QString file = QStringLiteral("A4A5_") + saleKey + QStringLiteral(".pdf");
  return {PrinterTarget::Kind::Pdf, QDir(workFolder).filePath(file), true};
}

QString ForcedPrinterName(const QString& applicationFolder) {
  const auto path =
      services::FindFileNoCase(applicationFolder, QStringLiteral("sImpresoraA4A5Forzada.txt"));
  if (!path) {
    return {};
  }
  // Bounded like every other shop file: a huge file or a pipe there names no printer.
  const auto text = services::ReadShopTextFile(*path);
  if (!text) {
    qWarning().noquote() << text.error();
    return {};
  }
  return text->section(QLatin1Char('\n'), 0, 0).trimmed();
}

} // namespace invoice
