/*
 * Writes a layout file's variables onto the page model. A variable is named target_word, as in
 * "lbl_1_top". It is read only when that word occurs in the file's code, and each non-empty value
 * is parsed by the setter paired with its property word. The value then lands on an element, a
 * free line, the lines grid or the separator style. Setters report through std::expected, and the
 * first failure becomes a LayoutFileError naming the file and the variable, with earlier writes
 * left in place. The word-to-setter tables are built at compile time from the shared word lists.
 */
#include "invoice/layout/LayoutFileApplier.h"

#include "invoice/layout/LayoutFileValues.h"
#include "invoice/layout/LayoutFileWords.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <limits>

namespace invoice {

namespace {

using Applied = std::expected<void, QString>;
using Setter = Applied (*)(PageElement&, const QString&, const QLocale&);

// One property word and the function that parses its text and writes it onto an element.
struct PropertyWord {
  std::string_view word;
  Setter set;
};

// A colour may be any signed 32-bit whole number; ColorFromWindowsValue then decides whether it
// names a colour.
constexpr qint64 LongMin = std::numeric_limits<qint32>::min();
constexpr qint64 LongMax = std::numeric_limits<qint32>::max();
constexpr int WidestLine = 8192; // the widest line width the counters' own system accepts

const QString NoSellerWord = QStringLiteral("Sin texto vendedor");
const QString SellerWord = QStringLiteral("Vendedor ");

// The target is written only after the text parses, so a refused value leaves the field as it was.
Applied setTwips(int& target, const QString& text, const QLocale& locale, bool allowNegative) {
  const auto twips = LayoutTwips(text, locale, allowNegative);
  if (!twips) {
    return std::unexpected(twips.error());
  }
  target = *twips;
  return {};
}

Applied setTruth(bool& target, const QString& text, const QLocale& locale) {
  const auto truth = LayoutTruth(text, locale);
  if (!truth) {
    return std::unexpected(truth.error());
  }
  target = *truth;
  return {};
}

Applied setVisible(PageElement& element, const QString& text, const QLocale& locale) {
  return setTruth(element.visible, text, locale);
}

Applied setCaption(PageElement& element, const QString& text, const QLocale&) {
  element.text = text;
  return {};
}

// Positions may lie off the page; sizes cannot be negative.
template <int PageElement::*Field, bool AllowNegative>
Applied setGeometry(PageElement& element, const QString& text, const QLocale& locale) {
  return setTwips(element.*Field, text, locale, AllowNegative);
}

Applied setFontName(PageElement& element, const QString& text, const QLocale&) {
  element.font.name = text;
  return {};
}

Applied setFontSize(PageElement& element, const QString& text, const QLocale& locale) {
  const auto size = LayoutFontSize(text, locale);
  if (!size) {
    return std::unexpected(size.error());
  }
  element.font.size = *size;
  return {};
}

// The weight follows, since painting reads the weight and it wins over the bold flag.
Applied setFontBold(PageElement& element, const QString& text, const QLocale& locale) {
  if (auto set = setTruth(element.font.bold, text, locale); !set) {
    return set;
  }
  // Bold maps to weight 700 and not bold to 400, keeping weight and flag in agreement.
  element.font.weight = element.font.bold ? 700 : 400;
  return {};
}

template <bool FontSpec::*Field>
Applied setFontFlag(PageElement& element, const QString& text, const QLocale& locale) {
  return setTruth(element.font.*Field, text, locale);
}

Applied setForeColor(PageElement& element, const QString& text, const QLocale& locale) {
  // Two checks, each with its own message: first the range, then whether the number converts to a
  // colour.
  const auto value = LayoutWholeNumber(text, locale, LongMin, LongMax);
  if (!value) {
    return std::unexpected(value.error());
  }
  const auto color = ColorFromWindowsValue(*value);
  if (!color) {
    return std::unexpected(color.error());
  }
  element.foreColor = *color;
  return {};
}

// A whole-number property that takes only the values first to last.
template <int PageElement::*Field, int First, int Last>
Applied setChoice(PageElement& element, const QString& text, const QLocale& locale) {
  const auto value = LayoutWholeNumber(text, locale, First, Last);
  if (!value) {
    return std::unexpected(value.error());
  }
  // LayoutWholeNumber has already held the value within First..Last, both ints, so the cast cannot
  // lose it.
  element.*Field = static_cast<int>(*value);
  return {};
}

// Pairs each word of a shared list with its setter, given in the list's order; a word without a
// setter does not build.
template <std::size_t WordCount, std::size_t SetterCount>
constexpr std::array<PropertyWord, WordCount>
withSetters(const std::array<std::string_view, WordCount>& words,
            const Setter (&setters)[SetterCount]) {
  // The pairing is by position only: reordering either list changes which setter a word gets,
  // while the counts still match.
  static_assert(WordCount == SetterCount, "one setter per property word");
  std::array<PropertyWord, WordCount> paired{};
  for (std::size_t i = 0; i < WordCount; ++i) {
    paired[i] = {words[i], setters[i]};
  }
  return paired;
}

// Each setter sits at the index of its word in ElementPropertyWords. Top and left accept negative
// twips, height and width do not, and the border style takes only 0 or 1.
constexpr auto ElementWords =
    withSetters(ElementPropertyWords,
                {setVisible, setCaption, setGeometry<&PageElement::top, true>,
                 setGeometry<&PageElement::left, true>, setGeometry<&PageElement::height, false>,
                 setGeometry<&PageElement::width, false>, setFontName, setFontSize, setFontBold,
                 setFontFlag<&FontSpec::underline>, setFontFlag<&FontSpec::italic>, setForeColor,
                 setChoice<&PageElement::borderStyle, 0, 1>});

// Line endpoints may lie off the page. The width runs from 1 to WidestLine.
constexpr auto LineWords = withSetters(
    FreeLinePropertyWords,
    {setVisible, setGeometry<&PageElement::x1, true>, setGeometry<&PageElement::y1, true>,
     setGeometry<&PageElement::x2, true>, setGeometry<&PageElement::y2, true>,
     setChoice<&PageElement::borderWidth, 1, WidestLine>});

QString fromWord(std::string_view word) {
  return QLatin1String(word.data(), static_cast<qsizetype>(word.size()));
}

// The words of a script's text as the interpreter compares names: without regard to case.
QSet<QString> mentionedWords(const QString& code) {
  QSet<QString> words;
  qsizetype start = -1;
  // The loop runs one past the end so a word that ends the text is still flushed. For example,
  // "a_b+1" gives "a_b" and "1".
  for (qsizetype i = 0; i <= code.size(); ++i) {
    const bool inWord =
        i < code.size() && (code[i].isLetterOrNumber() || code[i] == QLatin1Char('_'));
    if (inWord && start < 0) {
      start = i;
    } else if (!inWord && start >= 0) {
      words.insert(code.mid(start, i - start).toLower());
      start = -1;
    }
  }
  return words;
}

// "lbl_1" of "lbl_1_top": the element part of each word that has one.
QSet<QString> mentionedElements(const QSet<QString>& words) {
  QSet<QString> elements;
  for (const QString& word : words) {
    // The cut is at the last underscore: "lbl_1_top" gives "lbl_1", and "lbl_1" itself also gives
    // "lbl". A word with no underscore, or with one only at its start, adds nothing.
    const qsizetype underscore = word.lastIndexOf(QLatin1Char('_'));
    if (underscore > 0) {
      elements.insert(word.left(underscore));
    }
  }
  return elements;
}

QString variableName(const LayoutTarget& target, std::string_view word) {
  // The target's variable and the property word, joined by an underscore.
  return target.variable + QLatin1Char('_') + fromWord(word);
}

} // namespace

LayoutFileApplier::LayoutFileApplier(PageModel& page, Reader read, const QString& code,
                                     QString fileName, QLocale locale)
    : m_page(page), m_read(std::move(read)), m_mentioned(mentionedWords(code)),
      m_mentionedElements(mentionedElements(m_mentioned)), m_fileName(std::move(fileName)),
      m_locale(std::move(locale)) {}

LayoutFileError LayoutFileApplier::valueFault(const QString& variable,
                                              const QString& reason) const {
  // The reason is prefixed with the variable's name, so the operator sees which assignment was
  // refused.
  return {m_fileName, 0, variable + QStringLiteral(": ") + reason};
}

std::expected<QString, LayoutFileError> LayoutFileApplier::read(const QString& variable) {
  // A name absent from the file's words is answered as unset, without calling the reader. The set
  // holds lower-cased words, hence the toLower.
  if (!m_mentioned.contains(variable.toLower())) {
    return QString();
  }
  return m_read(variable);
}

LayoutFileApplier::Result
LayoutFileApplier::applyElements(const std::vector<LayoutTarget>& targets) {
  for (const LayoutTarget& target : targets) {
    // The first target that fails ends the loop; the targets before it stay applied.
    if (auto applied = applyElement(target); !applied) {
      return applied;
    }
  }
  return {};
}

LayoutFileApplier::Result LayoutFileApplier::applyElement(const LayoutTarget& target) {
  PageElement* element = m_page.find(target.element);
  if (element == nullptr) {
    return {}; // a page without this element has nothing to restyle
  }
  return applyWords(target, *element, ElementWords);
}

template <typename Words>
LayoutFileApplier::Result LayoutFileApplier::applyWords(const LayoutTarget& target,
                                                        PageElement& element, const Words& words) {
  // A target whose variable never occurs as the element part of a word is skipped whole, saving
  // one read per property word.
  if (!m_mentionedElements.contains(target.variable.toLower())) {
    return {};
  }
  for (const PropertyWord& property : words) {
    const QString variable = variableName(target, property.word);
    const auto text = read(variable);
    if (!text) {
      return std::unexpected(text.error());
    }
    // An empty value means the file left this word unset, so the element keeps what it had.
    if (text->isEmpty()) {
      continue;
    }
    // On a seller caption, the value NoSellerWord does not replace the caption: it strips every
    // "Vendedor " from the current text.
    if (target.sellerCaption && property.set == setCaption && *text == NoSellerWord) {
      element.text.remove(SellerWord);
      continue;
    }
    if (const auto set = property.set(element, *text, m_locale); !set) {
      return std::unexpected(valueFault(variable, set.error()));
    }
  }
  return {};
}

LayoutFileApplier::Result LayoutFileApplier::applyGridBox() {
  struct GridField {
    int LinesGrid::*field;
    bool allowNegative;
  };
  // In the order of GridBoxVariables.
  constexpr GridField fields[]{
      {&LinesGrid::top, true},
      {&LinesGrid::left, true},
      {&LinesGrid::height, false},
  };
  // The fields table must follow GridBoxVariables one for one, or a variable would set the wrong
  // grid field.
  static_assert(std::size(fields) == GridBoxVariables.size(), "one field per grid variable");
  LinesGrid& grid = m_page.grid();
  for (std::size_t i = 0; i < GridBoxVariables.size(); ++i) {
    const GridField& word = fields[i];
    const QString variable = fromWord(GridBoxVariables[i]);
    const auto text = read(variable);
    if (!text) {
      return std::unexpected(text.error());
    }
    if (text->isEmpty()) {
      continue;
    }
    // The old value is kept so that a parsed value which puts the grid off the page can be undone.
    // A parse failure needs no undo, since setTwips then writes nothing.
    const int before = grid.*word.field;
    if (const auto set = setTwips(grid.*word.field, *text, m_locale, word.allowNegative); !set) {
      return std::unexpected(valueFault(variable, set.error()));
    }
    if (const QString fault = gridFault(grid); !fault.isEmpty()) {
      grid.*word.field = before;
      // The message quotes the refused text before the reason.
      return std::unexpected(valueFault(variable, QStringLiteral("«%1» %2").arg(*text, fault)));
    }
  }
  return {};
}

QString LayoutFileApplier::gridFault(const LinesGrid& grid) const {
  if (grid.visibleRows() < 1) {
    return QStringLiteral("deja la cuadrícula de líneas sin sitio para ninguna fila");
  }
  // The page ends where its panel does, or lower when the paper's layout moved its foot down.
  int pageBottom = m_page.panelHeight;
  // The page bottom is the larger of the panel height and the lowest bottom of any non-line
  // element. Line elements are not counted.
  for (const PageElement& element : m_page.elements()) {
    if (element.kind != ElementKind::Line) {
      pageBottom = std::max(pageBottom, element.top + element.height);
    }
  }
  // The first row must fit between the page top and its bottom. With top 1000, header 300, row
  // height 250 and page bottom 1500, the row ends at 1550 and the grid is refused.
  const int firstRowTop = grid.top + grid.headerHeight();
  const bool rowOnPage = firstRowTop >= 0 && firstRowTop + grid.rowHeight <= pageBottom;
  // Some part of the columns must lie between the page's left edge and the panel width.
  const bool columnsOnPage = grid.left < m_page.panelWidth && grid.right() > 0;
  if (!rowOnPage || !columnsOnPage) {
    return QStringLiteral("deja la cuadrícula de líneas fuera de la página");
  }
  return {};
}

LayoutFileApplier::Result LayoutFileApplier::applySeparatorLines() {
  // "S" is set before the read, so a file that leaves the variable unset still gets "S" and not a
  // style left over from earlier.
  m_page.separatorLines = QStringLiteral("S");
  const auto text = read(fromWord(SeparatorLinesVariable));
  if (!text) {
    return std::unexpected(text.error());
  }
  if (!text->isEmpty()) {
    m_page.separatorLines = *text;
  }
  return {};
}

LayoutFileApplier::Result
LayoutFileApplier::applyFreeLines(const std::vector<LayoutTarget>& targets) {
  for (const LayoutTarget& target : targets) {
    if (auto applied = applyFreeLine(target); !applied) {
      return applied;
    }
  }
  return {};
}

LayoutFileApplier::Result LayoutFileApplier::applyFreeLine(const LayoutTarget& target) {
  // A free line missing from the page is skipped without error, as elements are.
  PageElement* line = m_page.find(target.element);
  if (line == nullptr) {
    return {};
  }
  return applyWords(target, *line, LineWords);
}

} // namespace invoice
