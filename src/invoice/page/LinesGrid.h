#pragma once

#include "invoice/page/FontSpec.h"
#include "invoice/page/LinesTable.h"
#include "invoice/page/PageElement.h"

#include <QString>

#include <array>

namespace invoice {

struct GridColumn {
  QString caption;
  int width = 0; // twips
  TextAlignment alignment = TextAlignment::Left;
  TextAlignment headAlignment = TextAlignment::Left;
  bool visible = true;
  int dividerStyle = 1; // above 0: a vertical divider after the column
};

// The lines grid `dbg`: its box on the page, five columns (units, product code, description,
// amount, tax rate) and the lines table it shows from `firstRow` on, `visibleRows` at a time.
struct LinesGrid {
  static constexpr int ColumnCount = 5;
  static constexpr int Units = 0;
  static constexpr int ProductCode = 1;
  static constexpr int Description = 2;
  static constexpr int Amount = 3;
  static constexpr int TaxRate = 4;

  // Where the design places the grid's top: the grid boundary moves it down from here and back.
  static constexpr int DesignTop = 1980;

  int left = 600;
  int top = DesignTop;
  int width = 9420;
  int height = 4095;
  bool visible = true;
  std::array<GridColumn, ColumnCount> columns;
  LinesTable lines{ColumnCount};
  int firstRow = 0; // the first line shown: printing moves it page by page
  int bookmark = 0; // the current row on screen
  int rowHeight = 285;
  bool columnHeaders = true;
  int headLines = 1;
  bool extendRightColumn = true;
  int rowDividerStyle = 1;
  FontSpec font;
  FontSpec headFont;

  // Whole rows that fit below the header band.
  int visibleRows() const;
  int headerHeight() const { return columnHeaders ? headLines * rowHeight : 0; }
  int right() const { return left + width; }
  int bottom() const { return top + height; }
};

} // namespace invoice
