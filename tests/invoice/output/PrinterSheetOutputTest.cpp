/*
 * Runs the same paper check through PrinterSheetOutput::toPdf, which prints to a PDF file, and
 * checks that begin refuses a file that cannot be written. ReadPdf counts the page objects that
 * are not the "/Pages" node and rounds each media box to whole points. A page with two full sheets
 * of lines plus one more is expected to give three pages of the chosen paper.
 */
#include "invoice/output/PrinterSheetOutput.h"
#include "invoice/page/DesignPage.h"
#include "invoice/print/PrintJobSheets.h"
#include "invoice/render/PageFrames.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace invoice;

namespace {

// What ReadPdf reports: the page count and each media box as "WxH" in whole points, empty when the
// file cannot be opened.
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
  const QString text = QString::fromLatin1(file.readAll());
  PdfFacts facts;
  facts.pages =
      static_cast<int>(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
  const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
  for (auto match = box.globalMatch(text); match.hasNext();) {
    const auto found = match.next();
    facts.mediaBoxes.append(QString::number(qRound(found.captured(1).toDouble())) +
                            QLatin1Char('x') +
                            QString::number(qRound(found.captured(2).toDouble())));
  }
  return facts;
}

} // namespace

TEST(PrinterSheetOutput, EverySheetBecomesAPageOfTheChosenPaper) {
  struct Case {
    SheetFormat format;
    const char* mediaBox; // points
  } const cases[] = {
      {{PaperSize::A5, PaperOrientation::Landscape}, "595x420"},
      {{PaperSize::A5, PaperOrientation::Portrait}, "420x595"},
      {{PaperSize::A4, PaperOrientation::Portrait}, "595x842"},
  };
  for (const Case& c : cases) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("factura.pdf"));
    PageModel page = CreateDesignPage();
    const int rows = page.grid().visibleRows();
    // 2 * rows + 1 lines overflow two sheets by one line, which the test expects as three printed
    // sheets.
    for (int line = 0; line < 2 * rows + 1; ++line) {
      page.grid().lines.setCell(page.grid().lines.appendRow(), LinesGrid::Description,
                                QStringLiteral("Línea %1").arg(line));
    }
    PageFrames frames{FrameSettings()};
    PrintJobSheets::Options options;
    options.format = c.format;
    options.translate = [](const QString& text) { return text; };
    PrintJobSheets sheets(page, frames, options);
    // Unlike PdfSheetOutput, the printer output comes from a factory, and begin must still accept
    // the format before print.
    auto output = PrinterSheetOutput::toPdf(path);
    ASSERT_TRUE(output->begin(c.format));
    const auto printed = sheets.print(*output);
    ASSERT_TRUE(printed) << printed.error().toStdString();
    EXPECT_EQ(*printed, 3);
    const PdfFacts facts = ReadPdf(path);
    EXPECT_EQ(facts.pages, 3) << c.mediaBox;
    ASSERT_FALSE(facts.mediaBoxes.isEmpty());
    EXPECT_EQ(facts.mediaBoxes.first(), QLatin1String(c.mediaBox));
  }
}

TEST(PrinterSheetOutput, AFileThatCannotBeWrittenIsRefused) {
  // The folder sits at the root of the file system and is not created, so opening the file there
  // fails.
  auto output = PrinterSheetOutput::toPdf(QStringLiteral("/nonexistent-folder/factura.pdf"));
  EXPECT_FALSE(output->begin(SheetFormat()));
}
