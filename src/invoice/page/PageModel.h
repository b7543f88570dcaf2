#pragma once

#include "invoice/page/LinesGrid.h"
#include "invoice/page/PageElement.h"

#include <QColor>
#include <QHash>
#include <QString>

#include <vector>

namespace invoice {

// The invoice page: its named elements in drawing order, the lines grid and the page panel. Sale
// loading, captions, layout files, the print job and the Portuguese conversions change only this
// model; the window draws it on screen and the renderer paints it on paper, so the two agree.
class PageModel {
 public:
  static constexpr int PanelWidth = 10885; // the page panel `picData`, twips
  static constexpr int PanelHeight = 7765;

  // Adds an element at the end of the drawing order; a name already present is replaced in place.
  PageElement& add(PageElement element);

  // The element of that name, or nullptr: layout files may name elements the page lacks.
  PageElement* find(const QString& name);
  const PageElement* find(const QString& name) const;
  // The element of that name. The page's own code names only the elements of the catalogue,
  // which the design page creates; should one be missing all the same, a debug build stops and a
  // release build hands out a detached blank element, so a form never dies of it.
  PageElement& at(const QString& name);
  const PageElement& at(const QString& name) const;

  const std::vector<PageElement>& elements() const { return m_elements; }
  std::vector<PageElement>& elements() { return m_elements; }

  LinesGrid& grid() { return m_grid; }
  const LinesGrid& grid() const { return m_grid; }

  QColor background = Qt::white;
  int panelWidth = PanelWidth;
  int panelHeight = PanelHeight;
  // The row-separator style the detail layout file sets: "N" none, "S2" the second style, any
  // other text the first style.
  QString separatorLines;

 private:
  std::vector<PageElement> m_elements;
  QHash<QString, std::size_t> m_index;
  LinesGrid m_grid;
  mutable PageElement m_missing; // what `at` hands out for a name the page lacks
};

// "lbl" and 1 give "lbl(1)": the name of a member of a control array.
QString ArrayElementName(const QString& array, int index);

} // namespace invoice
