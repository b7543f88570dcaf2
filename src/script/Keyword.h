#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

namespace script {

// VBScript's reserved words, in alphabetical order (Keyword.cpp checks the order at compile
// time, since its look-up is a binary search over the same order).
enum class Keyword : std::uint8_t {
  None,
  And,
  ByRef,
  ByVal,
  Call,
  Case,
  Class,
  Const,
  Dim,
  Do,
  Each,
  Else,
  ElseIf,
  Empty,
  End,
  Eqv,
  Erase,
  Exit,
  False,
  For,
  Function,
  If,
  Imp,
  In,
  Is,
  Let,
  Loop,
  Mod,
  New,
  Next,
  Not,
  Nothing,
  Null,
  On,
  Option,
  Or,
  Private,
  Public,
  ReDim,
  Select,
  Set,
  Sub,
  Then,
  To,
  True,
  Until,
  Wend,
  While,
  With,
  Xor,
};

// The keyword a lower-cased word is, or Keyword::None for any other word.
Keyword keywordFromLower(QStringView lowerWord);
// The keyword as messages show it: "ElseIf", "Then".
QString keywordName(Keyword keyword);

} // namespace script
