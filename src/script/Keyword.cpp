#include "script/Keyword.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace script {

namespace {

// Indexed by Keyword; the first row stands for Keyword::None.
constexpr std::array<std::string_view, 50> Names = {
    "",        "And",    "ByRef",    "ByVal",  "Call",    "Case", "Class", "Const",  "Dim",
    "Do",      "Each",   "Else",     "ElseIf", "Empty",   "End",  "Eqv",   "Erase",  "Exit",
    "False",   "For",    "Function", "If",     "Imp",     "In",   "Is",    "Let",    "Loop",
    "Mod",     "New",    "Next",     "Not",    "Nothing", "Null", "On",    "Option", "Or",
    "Private", "Public", "ReDim",    "Select", "Set",     "Sub",  "Then",  "To",     "True",
    "Until",   "Wend",   "While",    "With",   "Xor"};

static_assert(Names.size() == static_cast<std::size_t>(Keyword::Xor) + 1,
              "one name for each keyword");

constexpr char lowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

constexpr bool lessIgnoringCase(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return lowerAscii(x) < lowerAscii(y); });
}

static_assert(std::is_sorted(Names.begin() + 1, Names.end(), lessIgnoringCase),
              "keywords must stay in alphabetical order");

constexpr std::size_t LongestName = 8;

} // namespace

Keyword keywordFromLower(QStringView lowerWord) {
  if (lowerWord.size() < 2 || lowerWord.size() > static_cast<qsizetype>(LongestName)) {
    return Keyword::None;
  }
  char ascii[LongestName] = {};
  for (qsizetype i = 0; i < lowerWord.size(); ++i) {
    const char16_t unit = lowerWord[i].unicode();
    if (unit > 0x7F) {
      return Keyword::None;
    }
    ascii[i] = static_cast<char>(unit);
  }
  const std::string_view word(ascii, static_cast<std::size_t>(lowerWord.size()));
  const auto first = Names.begin() + 1;
  const auto found = std::lower_bound(first, Names.end(), word, lessIgnoringCase);
  if (found == Names.end() || lessIgnoringCase(word, *found)) {
    return Keyword::None;
  }
  return static_cast<Keyword>(std::distance(Names.begin(), found));
}

QString keywordName(Keyword keyword) {
  const std::string_view name = Names[static_cast<std::size_t>(keyword)];
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace script
