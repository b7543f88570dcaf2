#pragma once

#include "script/BuiltinFunction.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace script::builtins {

// How built-ins read their arguments, shared by every family.
QString text(Interpreter& in, const Value& v);
// Null is "Invalid use of Null".
double number(Interpreter& in, const Value& v);
std::int32_t longArg(Interpreter& in, const Value& v);
[[noreturn]] void invalid();
// The optional vbBinaryCompare / vbTextCompare argument at `index`.
Qt::CaseSensitivity compareMode(Interpreter& in, const Args& a, std::size_t index);

} // namespace script::builtins
