/*
 * Prints the page model onto one SheetOutput. A sale whose lines fit the grid prints as a single
 * sheet plus the optional copies; a longer one prints a grid at a time, with the grid's first row
 * advancing by the visible rows. Each sheet reapplies the frames and the layout hook, lays the
 * page out, fits the QR, renders and counts itself. print always calls finish on the output, then
 * reports either the sheet count or why the output refused.
 */
#include "invoice/print/PrintJobSheets.h"

#include "invoice/page/PageElements.h"
#include "invoice/page/PageModel.h"
#include "invoice/print/PrintJobPreparation.h"
#include "invoice/render/PageFrames.h"
#include "invoice/render/PageRenderer.h"

#include <algorithm>

namespace invoice {

namespace {

constexpr int PageLabelSpacing = 360;

void SetVisible(PageModel& page, const QString& name, bool visible) {
  if (PageElement* element = page.find(name)) {
    element->visible = visible;
  }
}

} // namespace

PrintJobSheets::PrintJobSheets(PageModel& page, PageFrames& frames, Options options)
    : m_page(page), m_frames(frames), m_options(std::move(options)) {}

// Rows are clamped to at least 1. For example, 25 lines at 10 rows is 3 sheets, and 0 lines is 1
// sheet.
int PrintJobSheets::sheetCount(int lineCount, int visibleRows) {
  const int rows = std::max(1, visibleRows);
  return lineCount <= rows ? 1 : (lineCount + rows - 1) / rows;
}

std::expected<int, QString> PrintJobSheets::print(SheetOutput& output) {
  m_sheets = 0;
  // The layout files may resize the grid; the sheets are counted on the grid they leave.
  if (m_options.beforeSheet) {
    m_options.beforeSheet(m_page);
  }
  LinesGrid& grid = m_page.grid();
  const int rows = std::max(1, grid.visibleRows());
  const int lineCount = grid.lines.rowCount();
  grid.firstRow = 0;
  bool accepted = true;
  if (lineCount < rows + 1) {
    SetVisible(m_page, elements::PageNumber, false);
    SetVisible(m_page, elements::CarriedForward, false);
    accepted = printSheet(output);
    PageElement* original = m_page.find(elements::CopyLine);
    // Copies are printed only after the original is accepted, and the && stops them at the first
    // refusal. CopyLine keeps the last copy's text.
    if (accepted && m_options.copies && original != nullptr) {
      for (const QString& copy : {QStringLiteral("Duplicado"), QStringLiteral("Triplicado")}) {
        original->text = copy;
        accepted = accepted && printSheet(output);
      }
    }
  } else {
    for (int page = 1; accepted && grid.firstRow < lineCount; ++page) {
      // The last page is judged from the current visible rows. With 25 lines and 10 rows, firstRow
      // runs 0, 10, 20, and the third page counts as last because 20+10≥25.
      placePageLabels(page, grid.firstRow + std::max(1, grid.visibleRows()) >= lineCount);
      accepted = printSheet(output);
      grid.firstRow += std::max(1, grid.visibleRows());
    }
  }
  // finish runs even after a refusal. If finish itself fails, its error wins over the generic
  // refusal message.
  auto finished = output.finish();
  if (!accepted && finished) {
    return std::unexpected(m_options.translate(QStringLiteral("No se pudo imprimir en ")) +
                           output.destination());
  }
  if (!finished) {
    return std::unexpected(finished.error());
  }
  return m_sheets;
}

void PrintJobSheets::placePageLabels(int pageNumber, bool last) {
  PageElement* page = m_page.find(elements::PageNumber);
  PageElement* carried = m_page.find(elements::CarriedForward);
  const PageElement* taxIncluded = m_page.find(elements::TaxIncluded);
  if (carried != nullptr && taxIncluded != nullptr) {
    // The carried-forward note sits 360 twips above the tax-included line, and the page number
    // sits 360 above the note.
    carried->top = taxIncluded->top - PageLabelSpacing;
  }
  if (page != nullptr) {
    page->text = m_options.translate(QStringLiteral("Página")) + QLatin1Char(' ') +
                 QString::number(pageNumber);
    if (carried != nullptr) {
      page->top = carried->top - PageLabelSpacing;
    }
    // Shops ask for the page number on every sheet of a long invoice, the last one included.
    page->visible = true;
  }
  if (carried != nullptr) {
    carried->visible = !last;
  }
}

bool PrintJobSheets::printSheet(SheetOutput& output) {
  // The first sheet uses the page the output opened with; each later sheet has to ask for a new
  // one.
  if (m_sheets > 0 && !output.nextSheet()) {
    return false;
  }
  m_frames.apply(m_page);
  if (m_options.beforeSheet) {
    m_options.beforeSheet(m_page);
  }
  const auto placement = PageRenderer::place(m_page, output.printableArea(), output.resolution(),
                                             m_options.format.narrowLayout());
  // A QR too big for the room the sheet leaves it is shrunk rather than left out; the job checked
  // beforehand that it stays readable on this paper.
  FitQrToSheet(m_page, placement.printableTwips);
  PageRenderer::render(output.painter(), m_page, placement);
  ++m_sheets;
  return true;
}

} // namespace invoice
