#pragma once

#include "invoice/render/SheetOutput.h"

#include <QString>

#include <expected>
#include <functional>

namespace invoice {

class PageFrames;
class PageModel;

// Prints the invoice sheet by sheet on one output. A sale whose lines fit the grid is one sheet
// (and, for a Portuguese original, its duplicate and triplicate); a longer one is printed a grid
// at a time, the grid's first row moving on by a page of lines, so every line is printed once, in
// order, the last sheet shows only what remains, and the cost grows with the lines, not their
// square. Each sheet of several carries its number; all but the last the continuation note.
class PrintJobSheets {
 public:
  struct Options {
    SheetFormat format;
    bool copies = false; // a Portuguese original that also prints "Duplicado" and "Triplicado"
    std::function<QString(const QString&)> translate;
    // Runs before each sheet is painted: the layout files in Portuguese mode.
    std::function<void(PageModel&)> beforeSheet;
  };

  PrintJobSheets(PageModel& page, PageFrames& frames, Options options);

  // The number of sheets the output accepted, or why it refused.
  std::expected<int, QString> print(SheetOutput& output);

  // Sheets an invoice of `lineCount` lines takes with `visibleRows` rows a sheet (copies aside).
  static int sheetCount(int lineCount, int visibleRows);

 private:
  bool printSheet(SheetOutput& output);
  void placePageLabels(int pageNumber, bool last);

  PageModel& m_page;
  PageFrames& m_frames;
  Options m_options;
  int m_sheets = 0;
};

} // namespace invoice
