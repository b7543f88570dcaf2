/*
 * Checks how SelectPrinter picks a print target and how ForcedPrinterName reads a printer name
 * from a file in a folder. The first test runs a table of cases, each giving a PDF path, a
 * command-line name, a job name and a set of installed printers, and compares the returned kind,
 * name and fallback flag. The expected results rank the PDF path first, then the command-line
 * name, the job name and the default printer, and last a PDF in the work folder. The second test
 * rewrites one file in a single temporary folder for each case and ends with a file too large to
 * be accepted.
 */
#include "invoice/print/PrinterSelection.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace invoice;

TEST(PrinterSelection, PdfThenCommandLineThenJobPrinterThenDefaultThenAFileInTheWorkFolder) {
  // Two installed printers, with "Oficina" as the default that the fully empty case falls back to;
  // `none` has no printers and no default.
  const InstalledPrinters installed{{QStringLiteral("Oficina"), QStringLiteral("Almacen")},
                                    QStringLiteral("Oficina")};
  const InstalledPrinters none;
  // Each case holds a reference to `installed` or `none`, which outlive the array. In the last
  // case nothing is installed, so even a named printer yields a PDF whose path is built from the
  // work folder and the code passed to SelectPrinter, with `fallback` set.
  struct Case {
    std::optional<QString> pdf;
    QString commandLine;
    QString job;
    const InstalledPrinters& printers;
    PrinterTarget::Kind kind;
    QString name;
    bool fallback;
  } const cases[] = {
      {QStringLiteral("/tmp/x.pdf"), QStringLiteral("Almacen"), QStringLiteral("Almacen"),
       installed, PrinterTarget::Kind::Pdf, QStringLiteral("/tmp/x.pdf"), false},
      {{},
       QStringLiteral("Almacen"),
       QStringLiteral("Oficina"),
       installed,
       PrinterTarget::Kind::Printer,
       QStringLiteral("Almacen"),
       false},
      {{},
       {},
       QStringLiteral("Almacen"),
       installed,
       PrinterTarget::Kind::Printer,
       QStringLiteral("Almacen"),
       false},
      // A printer that is not installed leaves the default.
      {{},
       QStringLiteral("Sotano"),
       QStringLiteral("Almacen"),
       installed,
       PrinterTarget::Kind::Printer,
       QStringLiteral("Oficina"),
       false},
      {{}, {}, {}, installed, PrinterTarget::Kind::Printer, QStringLiteral("Oficina"), false},
      {{},
       QStringLiteral("Oficina"),
       {},
       none,
       PrinterTarget::Kind::Pdf,
       QStringLiteral("/work/A4A5_125.pdf"),
       true},
  };
  for (const Case& c : cases) {
    // The folder "/work" and code "125" are what give "/work/A4A5_125.pdf" in the last case; the
    // other cases do not use them.
    const PrinterTarget target = SelectPrinter(c.pdf, c.commandLine, c.job, c.printers,
                                               QStringLiteral("/work"), QStringLiteral("125"));
    // The expected name is streamed so a failure shows which case it came from.
    EXPECT_EQ(target.kind, c.kind) << c.name.toStdString();
    EXPECT_EQ(target.name, c.name);
    EXPECT_EQ(target.fallbackPdf, c.fallback) << c.name.toStdString();
  }
}

TEST(PrinterSelection, ForcedPrinterIsTheFileFirstLineTrimmed) {
  QTemporaryDir folder;
  // With the file absent, the result is an empty string rather than an error.
  EXPECT_EQ(ForcedPrinterName(folder.path()), QString());
  // Surrounding spaces and everything after the first line break are dropped, and an empty file or
  // one that starts with a line break gives an empty name.
  const struct {
    const char* content;
    const char* name;
  } cases[] = {{"  Caja 2 \r\nOtra\r\n", "Caja 2"}, {"", ""}, {"\r\nOtra", ""}};
  for (const auto& c : cases) {
    QFile file(folder.filePath(QStringLiteral("SIMPRESORAA4A5FORZADA.TXT")));
    // Truncate keeps a shorter case from inheriting the tail of the previous case's content.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.content);
    file.close();
    EXPECT_EQ(ForcedPrinterName(folder.path()), QString::fromUtf8(c.name)) << c.content;
  }
  // Beyond the size of any shop file the file is refused, not read whole into memory.
  QFile huge(folder.filePath(QStringLiteral("SIMPRESORAA4A5FORZADA.TXT")));
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly | QIODevice::Truncate));
  huge.write("Caja 2\r\n");
  // A valid first line followed by 5 MiB of filler: the empty result shows that the file's size
  // decides, not its first line.
  huge.write(QByteArray(5 * 1024 * 1024, 'x'));
  huge.close();
  EXPECT_EQ(ForcedPrinterName(folder.path()), QString());
}
