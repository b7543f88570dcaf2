#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace invoice {

// Where a print job's sheets go.
struct PrinterTarget {
  enum class Kind { Printer, Pdf };
  Kind kind = Kind::Printer;
  QString name; // the printer (empty: the system's default) or the PDF file's path
  // No printer at all and no PDF asked for: the sheets went to a file the operator must be told of.
  bool fallbackPdf = false;
};

// The installed printers as the job sees them.
struct InstalledPrinters {
  QStringList names;
  QString defaultName;
};

// A PDF asked for on the tool's own command line wins over everything; else the printer named by
// the command-line field, else the one the job named (forced-printer file or picker), each only
// when it is installed; else the default printer; else, with no printer at all, a PDF named after
// the sale in the work folder.
PrinterTarget SelectPrinter(const std::optional<QString>& pdfFile,
                            const QString& commandLinePrinter, const QString& jobPrinter,
                            const InstalledPrinters& installed, const QString& workFolder,
                            const QString& saleKey);

// The first line of the forced-printer file, trimmed; empty when the file is absent or blank.
QString ForcedPrinterName(const QString& applicationFolder);

} // namespace invoice
