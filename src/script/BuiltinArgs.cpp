#include "script/BuiltinArgs.h"

#include "script/Coercion.h"
#include "script/Interpreter.h"
#include "script/ScriptError.h"

namespace script::builtins {

QString text(Interpreter& in, const Value& v) {
  return Coercion::toString(v, in.locale());
}

double number(Interpreter& in, const Value& v) {
  if (v.isNull()) {
    throw ScriptError::standard(errc::InvalidUseOfNull);
  }
  return Coercion::toDouble(v, in.locale());
}

std::int32_t longArg(Interpreter& in, const Value& v) {
  return Coercion::toLong(v, in.locale());
}

[[noreturn]] void invalid() {
  throw ScriptError::standard(errc::InvalidCall);
}

Qt::CaseSensitivity compareMode(Interpreter& in, const Args& a, std::size_t index) {
  if (a.size() <= index) {
    return Qt::CaseSensitive;
  }
  const std::int32_t mode = longArg(in, a[index]);
  if (mode != 0 && mode != 1) {
    invalid();
  }
  return mode == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

} // namespace script::builtins
