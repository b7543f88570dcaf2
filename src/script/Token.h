#pragma once

#include "script/Keyword.h"
#include "script/Value.h"

#include <QString>

namespace script {

struct Token {
  enum class Type {
    Identifier,
    Keyword,
    Literal,
    Operator,
    Newline,
    End,
  };

  Type type = Type::End;
  // Identifier and keyword text lower-cased; operator text as written.
  QString text;
  Keyword keyword = Keyword::None; // which one, for Type::Keyword
  // The identifier as written, for messages.
  QString original;
  Value literal;
  int line = 1;
  int column = 1;
  bool is(Type t, QLatin1String s) const { return type == t && text == s; }
  bool isKeyword(Keyword k) const { return keyword == k && k != Keyword::None; }
  bool isOperator(QLatin1String s) const { return is(Type::Operator, s); }
  bool isSeparator() const {
    return type == Type::Newline || type == Type::End || isOperator(QLatin1String(":"));
  }
};

} // namespace script
