#include "invoice/print/PrintJobSheets.h"
#include "invoice/page/DesignPage.h"
#include "invoice/render/PageFrames.h"

#include "SheetOutputRecorder.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace invoice;
using invoice::recording::SheetOutputRecorder;

namespace {

QString LineText(int line) {
  return QStringLiteral("ART%1").arg(line, 5, 10, QLatin1Char('0'));
}

PageModel PageWithLines(int lineCount) {
  PageModel page = CreateDesignPage();
  for (int line = 0; line < lineCount; ++line) {
    const int row = page.grid().lines.appendRow();
    page.grid().lines.setCell(row, LinesGrid::Description, LineText(line));
  }
  return page;
}

PrintJobSheets::Options Options(bool copies = false) {
  PrintJobSheets::Options options;
  options.copies = copies;
  options.translate = [](const QString& text) { return text; };
  return options;
}

// The grid's lines a sheet shows, in order.
QStringList LinesOn(const recording::RecordingPaintDevice& sheet) {
  QStringList lines;
  for (const auto& text : sheet.texts) {
    if (text.text.startsWith(QStringLiteral("ART"))) {
      lines.append(text.text);
    }
  }
  return lines;
}

} // namespace

TEST(PrintJobSheets, PrintsEveryLineOnceInOrderWithPageNumbersAndContinuationNotes) {
  const int rows = CreateDesignPage().grid().visibleRows();
  ASSERT_GT(rows, 3);
  struct Case {
    int lines;
    int sheets;
  } const cases[] = {{1, 1}, {rows, 1}, {rows + 1, 2}, {3 * rows + 1, 4}};
  for (const Case& c : cases) {
    PageModel page = PageWithLines(c.lines);
    PageFrames frames{FrameSettings()};
    PrintJobSheets sheets(page, frames, Options());
    SheetOutputRecorder output;
    ASSERT_TRUE(output.begin(SheetFormat()));
    const auto printed = sheets.print(output);
    ASSERT_TRUE(printed) << printed.error().toStdString();
    EXPECT_EQ(*printed, c.sheets) << c.lines;
    ASSERT_EQ(static_cast<int>(output.sheets.size()), c.sheets) << c.lines;
    EXPECT_EQ(PrintJobSheets::sheetCount(c.lines, rows), c.sheets) << c.lines;

    QStringList expected;
    for (int line = 0; line < c.lines; ++line) {
      expected.append(LineText(line));
    }
    QStringList shown;
    for (int sheet = 0; sheet < c.sheets; ++sheet) {
      const auto& recorded = *output.sheets[static_cast<std::size_t>(sheet)];
      shown += LinesOn(recorded);
      const bool last = sheet == c.sheets - 1;
      EXPECT_EQ(recorded.findText(QStringLiteral("Suma y sigue...")) != nullptr,
                !last && c.sheets > 1)
          << c.lines << " lines, sheet " << sheet;
      const QString number = QStringLiteral("Página %1").arg(sheet + 1);
      EXPECT_EQ(recorded.findText(number) != nullptr, c.sheets > 1)
          << c.lines << " lines, sheet " << sheet;
    }
    EXPECT_EQ(shown, expected) << c.lines; // no line lost, none repeated on the last sheet
  }
}

TEST(PrintJobSheets, PortugueseOriginalPrintsItsDuplicateAndTriplicateOneSheetOnly) {
  const int rows = CreateDesignPage().grid().visibleRows();
  for (const int lineCount : {2, rows + 1}) {
    PageModel page = PageWithLines(lineCount);
    page.at(QStringLiteral("lblOriginalDuplicado")).text = QStringLiteral("Original");
    page.at(QStringLiteral("lblOriginalDuplicado")).visible = true;
    PageFrames frames{FrameSettings()};
    PrintJobSheets sheets(page, frames, Options(true));
    SheetOutputRecorder output;
    ASSERT_TRUE(output.begin(SheetFormat()));
    ASSERT_TRUE(sheets.print(output));
    if (lineCount == 2) {
      ASSERT_EQ(output.sheets.size(), 3U);
      const char* labels[] = {"Original", "Duplicado", "Triplicado"};
      for (std::size_t sheet = 0; sheet < 3; ++sheet) {
        EXPECT_NE(output.sheets[sheet]->findText(QLatin1String(labels[sheet])), nullptr) << sheet;
        EXPECT_EQ(LinesOn(*output.sheets[sheet]).size(), 2);
      }
    } else {
      // A long invoice is printed once: its pages, no copies.
      EXPECT_EQ(output.sheets.size(), 2U);
      EXPECT_EQ(output.sheets[1]->findText(QStringLiteral("Duplicado")), nullptr);
    }
  }
}

TEST(PrintJobSheets, CountsSheetsOnTheGridTheLayoutFilesLeave) {
  PageModel page = PageWithLines(10);
  PrintJobSheets::Options options = Options();
  int layoutRuns = 0;
  // A detail layout file that gives the grid room for four rows only.
  options.beforeSheet = [&layoutRuns](PageModel& laidOut) {
    laidOut.grid().height = laidOut.grid().headerHeight() + 4 * laidOut.grid().rowHeight;
    ++layoutRuns;
  };
  PageFrames frames{FrameSettings()};
  PrintJobSheets sheets(page, frames, options);
  SheetOutputRecorder output;
  ASSERT_TRUE(output.begin(SheetFormat()));
  ASSERT_TRUE(sheets.print(output));
  ASSERT_EQ(output.sheets.size(), 3U);
  EXPECT_EQ(LinesOn(*output.sheets[2]).size(), 2);
  EXPECT_GE(layoutRuns, 3); // before every sheet
}

TEST(PrintJobSheets, ARefusedSheetOrDocumentIsAnError) {
  const int rows = CreateDesignPage().grid().visibleRows();
  for (const bool refuseDocument : {false, true}) {
    PageModel page = PageWithLines(2 * rows + 1);
    PageFrames frames{FrameSettings()};
    PrintJobSheets sheets(page, frames, Options());
    SheetOutputRecorder output;
    output.refuseDocument = refuseDocument;
    if (!refuseDocument) {
      output.refuseSheet = 1;
    }
    ASSERT_TRUE(output.begin(SheetFormat()));
    EXPECT_FALSE(sheets.print(output)) << refuseDocument;
    EXPECT_TRUE(output.finished); // the document is ended either way
  }
}
