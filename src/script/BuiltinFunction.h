#pragma once

#include "script/Value.h"

#include <QString>

#include <span>
#include <vector>

namespace script {

class Interpreter;

namespace builtins {

using Args = std::vector<Value>;
using Function = Value (*)(Interpreter&, Args&);

// One row of a family's registration table: the lower-case name and how many arguments the
// function takes. Builtins::call checks the count before calling.
struct BuiltinFunction {
  const char* name;
  Function function;
  int minArgs;
  int maxArgs;
};

// Each family registers its functions in its own file.
std::span<const BuiltinFunction> stringFunctions();
std::span<const BuiltinFunction> mathFunctions(); // numbers and conversions
std::span<const BuiltinFunction> dateFunctions();
std::span<const BuiltinFunction> arrayFunctions();

} // namespace builtins
} // namespace script
