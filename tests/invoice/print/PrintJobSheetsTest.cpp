/*
 * Drives PrintJobSheets, which spreads a page's grid lines over sheets and draws them onto a
 * SheetOutput. Here the output is a SheetOutputRecorder that keeps every sheet's texts and images
 * for inspection. Each test fills a design page with lines numbered "ARTnnnnn" and opens the
 * recorder with begin before print. It then checks what the sheets show: each line once in order
 * with page numbers and continuation notes, copies of an original, a beforeSheet hook that
 * reshapes the grid, refused sheets or documents, and a QR picture fitted into the printable area
 * by FitQrToSheet.
 */
#include "invoice/print/PrintJobSheets.h"
#include "invoice/page/DesignPage.h"
#include "invoice/print/PrintJobPreparation.h"
#include "invoice/print/PrintJobSheets.h"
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

// appendRow returns the new row's index, and only the Description cell is filled.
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
  // An identity translation keeps labels such as "Suma y sigue..." and "Página 2" exactly as the
  // checks expect them.
  options.translate = [](const QString& text) { return text; };
  return options;
}

// The grid's lines a sheet shows, in order.
QStringList LinesOn(const recording::RecordingPaintDevice& sheet) {
  // Follows the order in which texts were recorded, so the list shows the lines in the order the
  // sheet painted them.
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
  // A sheet takes the design grid's visible rows. With more than 3 of them, the four cases below
  // are all distinct.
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
    // sheetCount must agree with what print actually produced for the same line count.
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
      // The continuation note appears on every sheet but the last, and never when the invoice fits
      // on one sheet.
      EXPECT_EQ(recorded.findText(QStringLiteral("Suma y sigue...")) != nullptr,
                !last && c.sheets > 1)
          << c.lines << " lines, sheet " << sheet;
      const QString number = QStringLiteral("Página %1").arg(sheet + 1);
      // Page numbers appear on every sheet of a multi-sheet print and on none of a single-sheet
      // one.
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
    // The copy label reads "Original" and is visible. With copies asked, the two-line page then
    // prints as three sheets labelled Original, Duplicado and Triplicado.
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
        // Each copy repeats both lines in full.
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
    // Room for the header plus four rows means four lines per sheet, so 10 lines give sheets of 4,
    // 4 and 2.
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
    // 2 * rows + 1 lines make three sheets, so the job has more than one sheet that could be
    // refused.
    PageModel page = PageWithLines(2 * rows + 1);
    PageFrames frames{FrameSettings()};
    PrintJobSheets sheets(page, frames, Options());
    SheetOutputRecorder output;
    // Two passes: the recorder refuses the whole document, or it accepts the document and has
    // refuseSheet set to 1. Print fails either way.
    output.refuseDocument = refuseDocument;
    if (!refuseDocument) {
      output.refuseSheet = 1;
    }
    ASSERT_TRUE(output.begin(SheetFormat()));
    EXPECT_FALSE(sheets.print(output)) << refuseDocument;
    EXPECT_TRUE(output.finished); // the document is ended either way
  }
}

TEST(PrintJobSheets, AQrTooBigForTheSheetIsShrunkIntoTheRoomItHas) {
  for (const PaperOrientation orientation :
       {PaperOrientation::Landscape, PaperOrientation::Portrait}) {
    PageModel page = PageWithLines(2);
    // Lays out logo and grid, with no logo picture, before the QR is sized.
    PrepareLogoAndGrid(page, QImage(), false);
    // A 200-pixel QR shown at its own size: 3000 twips, more than an A5 sheet has below the grid.
    PageElement& qr = page.at(QStringLiteral("picBitmapQR"));
    qr.picture = QImage(200, 200, QImage::Format_RGB32);
    qr.width = 3000;
    qr.height = 3000;
    qr.visible = true;
    SheetFormat format;
    format.orientation = orientation;
    PageFrames frames{FrameSettings()};
    PrintJobSheets sheets(page, frames, Options());
    SheetOutputRecorder output;
    ASSERT_TRUE(output.begin(format));
    ASSERT_TRUE(sheets.print(output));
    ASSERT_EQ(output.sheets[0]->images.size(), 1U);
    const QRectF printed = output.sheets[0]->images[0];
    // The drawn QR rectangle, in the recorder's coordinates, must lie inside the printable area in
    // both orientations.
    EXPECT_TRUE(output.printableArea().contains(printed)) << printed.bottom();
    EXPECT_NEAR(printed.width(), printed.height(), 2); // still square
    if (orientation == PaperOrientation::Landscape) {
      EXPECT_LT(page.at(QStringLiteral("picBitmapQR")).height, 3000);
    } // the narrow layout, shrunk to the sheet's width, has room below the grid for all of it
    // In both orientations the QR keeps at least SmallestQrTwips of height.
    EXPECT_GE(page.at(QStringLiteral("picBitmapQR")).height, SmallestQrTwips);
  }
}

TEST(PrintJobSheets, AQrWithoutRoomForItsSmallestReadableSizeCannotBePlaced) {
  PageModel page = CreateDesignPage();
  PageElement& qr = page.at(QStringLiteral("picBitmapQR"));
  qr.picture = QImage(200, 200, QImage::Format_RGB32);
  qr.width = 3000;
  qr.height = 3000;
  qr.visible = true;
  // The area's bottom is at 7765. A QR at top 4765 has its full 3000 below it, and one at 6565 has
  // 1200 and is shrunk into that room. One at 6765 has only 1000 and cannot be placed, and one at
  // 8000 starts below the area.
  const QRectF area(0, 0, 10885, 7765);
  struct Case {
    int top;
    bool placed;
  } const cases[] = {{7765 - 3000, true}, {7765 - 1200, true}, {7765 - 1000, false}, {8000, false}};
  for (const Case& c : cases) {
    // A fresh copy per case, since FitQrToSheet may shrink the QR in the page it is given.
    PageModel tried = page;
    tried.at(QStringLiteral("picBitmapQR")).top = c.top;
    EXPECT_EQ(FitQrToSheet(tried, area), c.placed) << c.top;
  }
  // A hidden QR or a page without a picture has nothing to place.
  page.at(QStringLiteral("picBitmapQR")).visible = false;
  page.at(QStringLiteral("picBitmapQR")).top = 8000;
  EXPECT_TRUE(FitQrToSheet(page, area));
}
