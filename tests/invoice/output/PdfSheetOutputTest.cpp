/*
 * Checks that PdfSheetOutput turns each printed sheet into one PDF page of the chosen paper, and
 * that it refuses targets that are not plain writable files. The tests build the design page, fill
 * its lines grid and hand it to PrintJobSheets, which prints through the output once begin has
 * accepted the sheet format. ReadPdf then scans the written bytes as text for page objects and
 * media boxes. The last two tests use real file-system objects (a FIFO, a folder, a device node, a
 * small tmpfs mount) and check what is left on disk afterwards.
 */
#include "invoice/output/PdfSheetOutput.h"
#include "invoice/page/DesignPage.h"
#include "invoice/print/PrintJobSheets.h"
#include "invoice/render/PageFrames.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace invoice;

namespace {

// What ReadPdf finds in a written file; a file that cannot be opened yields zero pages and no
// boxes.
struct PdfFacts {
  int pages = 0;
  QStringList mediaBoxes;
};

// Qt's PDF writer keeps its page objects readable: "/Type /Page" and "/MediaBox [0 0 w h]".
PdfFacts ReadPdf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  // Latin-1 maps each byte to one character, so binary streams in the PDF cannot break the
  // decoding of the readable page objects.
  const QString text = QString::fromLatin1(file.readAll());
  PdfFacts facts;
  // The [^s] keeps the "/Type /Pages" tree node out of the count, so only the page objects
  // themselves are counted.
  facts.pages =
      static_cast<int>(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
  const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
  for (auto match = box.globalMatch(text); match.hasNext();) {
    const auto found = match.next();
    // Sizes are rounded to whole points before comparing: A4's 595.28 by 841.89 becomes "595x842".
    facts.mediaBoxes.append(QString::number(qRound(found.captured(1).toDouble())) +
                            QLatin1Char('x') +
                            QString::number(qRound(found.captured(2).toDouble())));
  }
  return facts;
}

// The design page with `lines` sale lines, printed on `output`.
std::expected<int, QString> PrintLines(SheetOutput& output, const SheetFormat& format, int lines) {
  // The callers must call begin on the output first. Each line's text is repeated eight times, so
  // the descriptions are long and the document grows with every line.
  PageModel page = CreateDesignPage();
  for (int line = 0; line < lines; ++line) {
    page.grid().lines.setCell(page.grid().lines.appendRow(), LinesGrid::Description,
                              QStringLiteral("Línea %1 ").arg(line).repeated(8));
  }
  PageFrames frames{FrameSettings()};
  PrintJobSheets::Options options;
  options.format = format;
  options.translate = [](const QString& text) { return text; };
  PrintJobSheets sheets(page, frames, options);
  return sheets.print(output);
}

// A file that cannot be read gives a marker text, so a missing target fails the comparison with a
// visible value and never matches an empty one.
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

TEST(PdfSheetOutput, EverySheetBecomesAPageOfTheChosenPaper) {
  struct Case {
    SheetFormat format;
    const char* mediaBox; // points
  } const cases[] = {
      {{PaperSize::A5, PaperOrientation::Landscape}, "595x420"},
      {{PaperSize::A5, PaperOrientation::Portrait}, "420x595"},
      {{PaperSize::A4, PaperOrientation::Portrait}, "595x842"},
  };
  for (const Case& c : cases) {
    // Each case gets its own folder, which is removed at the end of the iteration.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("factura.pdf"));
    PageModel page = CreateDesignPage();
    const int rows = page.grid().visibleRows();
    // That is one line more than two sheets' worth of visible rows, so the print is expected to
    // take three sheets.
    for (int line = 0; line < 2 * rows + 1; ++line) {
      page.grid().lines.setCell(page.grid().lines.appendRow(), LinesGrid::Description,
                                QStringLiteral("Línea %1").arg(line));
    }
    PageFrames frames{FrameSettings()};
    PrintJobSheets::Options options;
    options.format = c.format;
    options.translate = [](const QString& text) { return text; };
    PrintJobSheets sheets(page, frames, options);
    auto output = std::make_unique<PdfSheetOutput>(path);
    // The paper is fixed by begin before any sheet is printed, so begin has to succeed first.
    ASSERT_TRUE(output->begin(c.format));
    const auto printed = sheets.print(*output);
    ASSERT_TRUE(printed) << printed.error().toStdString();
    EXPECT_EQ(*printed, 3);
    const PdfFacts facts = ReadPdf(path);
    EXPECT_EQ(facts.pages, 3) << c.mediaBox;
    ASSERT_FALSE(facts.mediaBoxes.isEmpty());
    // Every page has the same paper, so the first box is enough to check the size and orientation.
    EXPECT_EQ(facts.mediaBoxes.first(), QLatin1String(c.mediaBox));
  }
}

TEST(PdfSheetOutput, WhatIsNoRegularFileIsRefusedUntouchedAndAMissingFolderIsNamed) {
  QTemporaryDir folder;
  const QString fifo = folder.filePath(QStringLiteral("pipe.pdf"));
  // The FIFO, the folder and the missing folder are refused by begin, and the test checks that the
  // error names both the reason and the path.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString subfolder = folder.filePath(QStringLiteral("folder.pdf"));
  ASSERT_TRUE(QDir().mkdir(subfolder));
  struct Case {
    QString path;
    const char* reason;
  };
  std::vector<Case> cases = {{fifo, "es una tubería (FIFO)"},
                             {subfolder, "es una carpeta"},
                             {folder.filePath(QStringLiteral("missing/factura.pdf")), "no existe"}};
  // A null device of our own, so a fault here cannot replace the system's.
  const QString device = folder.filePath(QStringLiteral("null.pdf"));
  // Creating a device node usually needs privileges, so this case is added only when mknod
  // succeeds.
  if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
    cases.push_back({device, "es un dispositivo"});
  }
  for (const Case& c : cases) {
    PdfSheetOutput output(c.path);
    const auto begun = output.begin(SheetFormat());
    ASSERT_FALSE(begun) << c.reason;
    EXPECT_TRUE(begun.error().contains(QString::fromUtf8(c.reason))) << begun.error().toStdString();
    EXPECT_TRUE(begun.error().contains(c.path)) << begun.error().toStdString();
  }
  QFileInfo fifoInfo(fifo);
  EXPECT_FALSE(fifoInfo.isFile());
  EXPECT_TRUE(QFileInfo(subfolder).isDir());
  // QDir::System is needed to list the FIFO and the device. The missing-folder case leaves no
  // entry, so with the device there are four cases and three entries, and without it two.
  EXPECT_EQ(
      QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size(),
      static_cast<qsizetype>(cases.size() - 1)); // nothing written beside them
}

// A file system too small for the document: every write and the close are checked, and the
// target keeps what it held, with no partial file left beside it.
TEST(PdfSheetOutput, AFullDiskLeavesTheTargetAsItWas) {
  QTemporaryDir folder;
  const QByteArray mountPoint = QFile::encodeName(folder.path());
  // The tmpfs is mounted over the temporary folder, so the whole test writes to a 64 KiB file
  // system.
  if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "a small file system cannot be mounted here (needs root)";
  }
  const QString path = folder.filePath(QStringLiteral("factura.pdf"));
  {
    // The file is closed when the block ends, so "earlier invoice" is on disk before the output
    // opens the same path.
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier invoice");
  }
  std::expected<int, QString> printed;
  {
    PdfSheetOutput output(path);
    ASSERT_TRUE(output.begin(SheetFormat()));
    printed = PrintLines(output, SheetFormat(), 400);
  }
  // Both are read before the unmount, since afterwards the folder shows the empty directory that
  // lay under the tmpfs.
  const QByteArray after = Contents(path);
  const QStringList left = QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
  ::umount(mountPoint.constData());
  // The unmount happens before this, because a failing ASSERT returns at once and would otherwise
  // leave the mount in place.
  ASSERT_FALSE(printed) << "a document larger than the disk was reported written";
  EXPECT_TRUE(printed.error().contains(path)) << printed.error().toStdString();
  EXPECT_EQ(after, QByteArray("earlier invoice"));
  EXPECT_EQ(left, QStringList{QStringLiteral("factura.pdf")});
}
