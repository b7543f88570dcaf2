#pragma once

#include "invoice/layout/LayoutFileError.h"
#include "invoice/layout/LayoutFileTargets.h"
#include "invoice/layout/LayoutFileWords.h"
#include "invoice/page/PageModel.h"

#include <QLocale>
#include <QSet>
#include <QString>

#include <expected>
#include <functional>
#include <vector>

namespace invoice {

// Reads back the variables of one layout file that has run and writes each non-empty one onto
// the page. Every step stops at the first value that fails, leaving what it applied.
class LayoutFileApplier {
 public:
  using Result = std::expected<void, LayoutFileError>;
  // The text of a variable of the file; empty when the file leaves it unset.
  using Reader = std::function<std::expected<QString, LayoutFileError>(const QString& variable)>;

  // `code` is the file's text, already run; `read` gives its variables' values.
  LayoutFileApplier(PageModel& page, Reader read, const QString& code, QString fileName,
                    QLocale locale);

  // The ElementPropertyWords of each target, in order.
  Result applyElements(const std::vector<LayoutTarget>& targets);
  // The GridBoxVariables. A value that would leave the grid no row on the page is refused: the
  // lines it hides would never be printed.
  Result applyGridBox();
  // A detail file always asks for the first separator style, unless its SeparatorLinesVariable
  // says otherwise.
  Result applySeparatorLines();
  // The FreeLinePropertyWords of each free line, in order.
  Result applyFreeLines(const std::vector<LayoutTarget>& targets);

 private:
  // The variable's value as text; empty when the file leaves it unset.
  std::expected<QString, LayoutFileError> read(const QString& variable);
  // Why `grid` shows no line on the page, or empty when it shows at least one.
  QString gridFault(const LinesGrid& grid) const;
  Result applyElement(const LayoutTarget& target);
  Result applyFreeLine(const LayoutTarget& target);
  // Each word of `words` in order: evaluate target_word and, when not empty, set it.
  template <typename Words>
  Result applyWords(const LayoutTarget& target, PageElement& element, const Words& words);
  LayoutFileError valueFault(const QString& variable, const QString& reason) const;

  PageModel& m_page;
  Reader m_read;
  // Every word of the file, lower-cased: a variable the file never names cannot hold a value, so
  // most of the hundreds of names a printing asks for are answered without the interpreter.
  QSet<QString> m_mentioned;
  QSet<QString> m_mentionedElements; // "lbl_1" of "lbl_1_top"
  QString m_fileName;
  QLocale m_locale;
};

} // namespace invoice
