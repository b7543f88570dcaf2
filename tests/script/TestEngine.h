#pragma once

#include "script/Engine.h"

#include <QLocale>
#include <QString>

#include <initializer_list>
#include <ostream>

// Readable QString values in assertion messages.
void PrintTo(const QString& text, std::ostream* out);

namespace script::test {

// An engine with a fixed clock (2024-03-15 14:30:45) and the en_US locale, so
// results do not depend on the machine.
Engine makeEngine();

// "TypeName:text" of an expression, or "error N" when it fails. One string
// holds both the subtype and the printed value, which keeps case tables short.
QString typed(Engine& engine, const QString& expression);

struct Case {
  const char* expression;
  const char* expected;
};

// Checks typed() of each expression in one engine.
void checkAll(const std::initializer_list<Case>& cases);

// Runs `code` in a fresh engine and returns typed() of `expression`, or
// "error N at L:C" when the code fails.
QString runAndEval(const QString& code, const QString& expression);

} // namespace script::test
