#include "invoice/print/PrinterSelection.h"

#include "codepage/ShopText.h"
#include "services/FileLookup.h"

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
  QFile file(*path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  const QString text = codepage::DecodeShopText(file.readAll());
  return text.section(QLatin1Char('\n'), 0, 0).trimmed();
}

} // namespace invoice
