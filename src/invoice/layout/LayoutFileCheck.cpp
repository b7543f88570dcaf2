#include "invoice/layout/LayoutFileCheck.h"

#include "invoice/layout/LayoutFileTargets.h"
#include "invoice/layout/LayoutFileWords.h"

#include "script/Engine.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

namespace invoice {

namespace {

// An element as the files address it, the file that applies it and the words it takes.
struct CheckedElement {
  QString variable; // as the files' tables spell it: "lbl_1", "dbg"
  LayoutFile file;
  QStringList words;
};

QString fromWord(std::string_view word) {
  return QLatin1String(word.data(), static_cast<qsizetype>(word.size()));
}

QStringList wordList(std::span<const std::string_view> words) {
  QStringList list;
  for (const std::string_view word : words) {
    list.append(fromWord(word));
  }
  return list;
}

// Every element any of the three files applies, from the tables the application applies them by.
std::vector<CheckedElement> checkedElements() {
  std::vector<CheckedElement> elements;
  const auto add = [&elements](const std::vector<LayoutTarget>& targets, LayoutFile file,
                               const QStringList& words) {
    for (const LayoutTarget& target : targets) {
      elements.push_back({target.variable, file, words});
    }
  };
  const QStringList elementWords = wordList(ElementPropertyWords);
  add(HeaderLayoutTargets(), LayoutFile::Header, elementWords);
  add(FreeLabelTargets(), LayoutFile::Detail, elementWords);
  add(FreeLineTargets(), LayoutFile::Detail, wordList(FreeLinePropertyWords));
  add(FooterLayoutTargets(), LayoutFile::Footer, elementWords);

  // The grid's variables are whole names ("dbg_Top"): the grid is the element before the
  // underscore.
  std::vector<std::string_view> gridVariables(GridBoxVariables.begin(), GridBoxVariables.end());
  gridVariables.push_back(SeparatorLinesVariable);
  for (const std::string_view whole : gridVariables) {
    const QString variable = fromWord(whole);
    const qsizetype underscore = variable.indexOf(QLatin1Char('_'));
    const QString grid = variable.left(underscore);
    const QString word = variable.mid(underscore + 1);
    const auto known = std::ranges::find(elements, grid, &CheckedElement::variable);
    if (known == elements.end()) {
      elements.push_back({grid, LayoutFile::Detail, {word}});
    } else {
      known->words.append(word);
    }
  }
  return elements;
}

// Edit distance without regard to case, a swap of two neighbouring letters counting as one slip
// ("Visibel"), for "did you mean".
qsizetype distance(const QString& a, const QString& b) {
  const QString x = a.toLower();
  const QString y = b.toLower();
  const auto width = static_cast<std::size_t>(y.size()) + 1;
  std::vector<qsizetype> table((static_cast<std::size_t>(x.size()) + 1) * width);
  const auto at = [width](qsizetype i, qsizetype j) -> std::size_t {
    return static_cast<std::size_t>(i) * width + static_cast<std::size_t>(j);
  };
  for (qsizetype i = 0; i <= x.size(); ++i) {
    table[at(i, 0)] = i;
  }
  for (qsizetype j = 0; j <= y.size(); ++j) {
    table[at(0, j)] = j;
  }
  for (qsizetype i = 1; i <= x.size(); ++i) {
    for (qsizetype j = 1; j <= y.size(); ++j) {
      const qsizetype change = x[i - 1] == y[j - 1] ? 0 : 1;
      qsizetype best = std::min(
          {table[at(i - 1, j)] + 1, table[at(i, j - 1)] + 1, table[at(i - 1, j - 1)] + change});
      if (i > 1 && j > 1 && x[i - 1] == y[j - 2] && x[i - 2] == y[j - 1]) {
        best = std::min(best, table[at(i - 2, j - 2)] + 1);
      }
      table[at(i, j)] = best;
    }
  }
  return table[at(x.size(), y.size())];
}

// The closest of `candidates` to `written`, if one is close enough to be a slip of the keys.
std::optional<QString> closest(const QString& written, const QStringList& candidates) {
  std::optional<QString> best;
  qsizetype bestDistance = std::max<qsizetype>(1, written.size() / 4) + 1;
  for (const QString& candidate : candidates) {
    // The lengths alone set a floor on the distance; this also spares a table for a huge name.
    if (std::abs(written.size() - candidate.size()) >= bestDistance) {
      continue;
    }
    const qsizetype d = distance(written, candidate);
    if (d < bestDistance) {
      best = candidate;
      bestDistance = d;
    }
  }
  return best;
}

QString withSuggestion(QString message, const std::optional<QString>& suggestion) {
  if (suggestion) {
    message += QStringLiteral(" (did you mean \"%1\"?)").arg(*suggestion);
  }
  return message;
}

// What the checker knows of the page, built once: the elements, and every property word.
class Catalogue {
 public:
  Catalogue() : m_elements(checkedElements()) {
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
      const QString key = m_elements[i].variable.toLower();
      m_byVariable.insert(key, i);
      for (const QString& word : m_elements[i].words) {
        m_words.insert(word.toLower());
      }
      // "lblLibre" of "lblLibre_3": an array the page has, so "lblLibre_15" is a member it lacks.
      const qsizetype underscore = key.lastIndexOf(QLatin1Char('_'));
      bool isIndex = false;
      key.mid(underscore + 1).toInt(&isIndex);
      if (underscore > 0 && isIndex) {
        m_arrays.insert(key.left(underscore));
      }
    }
  }

  // The element `name` starts with (its longest such prefix followed by an underscore), or none.
  const CheckedElement* elementOf(const QString& name, QString& word) const {
    const QString key = name.toLower();
    for (qsizetype underscore = key.lastIndexOf(QLatin1Char('_')); underscore > 0;
         underscore = key.lastIndexOf(QLatin1Char('_'), underscore - 1)) {
      const auto found = m_byVariable.constFind(key.left(underscore));
      if (found != m_byVariable.constEnd()) {
        word = name.mid(underscore + 1);
        return &m_elements[*found];
      }
    }
    return nullptr;
  }

  bool isPropertyWord(const QString& word) const { return m_words.contains(word.toLower()); }
  bool isArray(const QString& base) const { return m_arrays.contains(base.toLower()); }

  // The elements that take `word`, as the files spell them.
  QStringList elementsTaking(const QString& word) const {
    QStringList variables;
    for (const CheckedElement& element : m_elements) {
      if (element.words.contains(word, Qt::CaseInsensitive)) {
        variables.append(element.variable);
      }
    }
    return variables;
  }

 private:
  std::vector<CheckedElement> m_elements;
  QHash<QString, std::size_t> m_byVariable; // lower-cased variable
  QSet<QString> m_words;                    // lower-cased
  QSet<QString> m_arrays;                   // lower-cased
};

const Catalogue& catalogue() {
  static const Catalogue known;
  return known;
}

QString canonicalWord(const CheckedElement& element, const QString& word) {
  const auto found = std::ranges::find_if(element.words, [&word](const QString& known) {
    return known.compare(word, Qt::CaseInsensitive) == 0;
  });
  return found == element.words.end() ? QString() : *found;
}

// What is wrong with one assigned name, or nothing when it is right or not a layout name at all.
std::optional<QString> problemWith(const QString& name, LayoutFile file) {
  const Catalogue& known = catalogue();
  QString word;
  if (const CheckedElement* element = known.elementOf(name, word)) {
    const QString elementPart = name.left(name.size() - word.size() - 1);
    if (canonicalWord(*element, word).isEmpty()) {
      return withSuggestion(
          QStringLiteral("%1: \"%2\" is not a property of %3").arg(name, word, element->variable),
          closest(word, element->words));
    }
    if (element->file != file) {
      return QStringLiteral("%1: %2 is applied from %3, not from %4")
          .arg(name, elementPart, LayoutFileName(element->file), LayoutFileName(file));
    }
    return std::nullopt;
  }
  const qsizetype underscore = name.lastIndexOf(QLatin1Char('_'));
  if (underscore <= 0 || !known.isPropertyWord(name.mid(underscore + 1))) {
    return std::nullopt; // the file's own helper
  }
  const QString elementPart = name.left(underscore);
  const qsizetype indexAt = elementPart.lastIndexOf(QLatin1Char('_'));
  bool isIndex = false;
  const int index = elementPart.mid(indexAt + 1).toInt(&isIndex);
  if (indexAt > 0 && isIndex && known.isArray(elementPart.left(indexAt))) {
    return QStringLiteral("%1: the page has no element \"%2\" (%3 has no member %4)")
        .arg(name, elementPart, elementPart.left(indexAt))
        .arg(index);
  }
  return withSuggestion(QStringLiteral("%1: the page has no element \"%2\"").arg(name, elementPart),
                        closest(elementPart, known.elementsTaking(name.mid(underscore + 1))));
}

} // namespace

LayoutFileCheck::LayoutFileCheck(LayoutFile file) : m_file(file) {}

std::optional<LayoutFile> LayoutFileCheck::fileNamed(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  for (const LayoutFile file : {LayoutFile::Header, LayoutFile::Detail, LayoutFile::Footer}) {
    if (name.compare(LayoutFileName(file), Qt::CaseInsensitive) == 0) {
      return file;
    }
  }
  return std::nullopt;
}

std::optional<LayoutFile> LayoutFileCheck::fileOfLetter(const QString& letter) {
  const QString upper = letter.toUpper();
  if (upper == QLatin1String("C")) {
    return LayoutFile::Header;
  }
  if (upper == QLatin1String("D")) {
    return LayoutFile::Detail;
  }
  if (upper == QLatin1String("P")) {
    return LayoutFile::Footer;
  }
  return std::nullopt;
}

std::vector<LayoutFinding> LayoutFileCheck::check(const QString& code) const {
  const script::Engine engine;
  const auto assigned = engine.assignedNames(code);
  if (!assigned) {
    const script::Error& error = assigned.error();
    return {{error.line, error.column,
             QStringLiteral("syntax error %1: %2").arg(error.number).arg(error.description)}};
  }
  std::vector<LayoutFinding> findings;
  for (const script::AssignedName& name : *assigned) {
    if (auto problem = problemWith(name.name, m_file)) {
      findings.push_back({name.line, name.column, std::move(*problem)});
    }
  }
  return findings;
}

} // namespace invoice
