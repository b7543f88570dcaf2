// Array built-ins: Array, Split, Join, Filter, LBound, UBound, IsArray.
#include "script/ArrayData.h"
#include "script/BuiltinArgs.h"
#include "script/Coercion.h"
#include "script/Interpreter.h"
#include "script/ScriptError.h"

#include <memory>

namespace script::builtins {

namespace {

Value makeArray(Interpreter& in, std::vector<Value> values) {
  in.checkArrayElements(static_cast<std::int64_t>(values.size()));
  return Value::array(std::make_shared<ArrayData>(ArrayData::fromValues(std::move(values))));
}

const ArrayData& oneDimensional(const Value& v) {
  if (!v.isArray() || v.arrayData().dimensions() != 1) {
    throw ScriptError::standard(errc::TypeMismatch);
  }
  return v.arrayData();
}

Value fnSplit(Interpreter& in, Args& a) {
  const QString source = text(in, a[0]);
  const QString delimiter = a.size() > 1 ? text(in, a[1]) : QStringLiteral(" ");
  std::int32_t count = a.size() > 2 ? longArg(in, a[2]) : -1;
  const Qt::CaseSensitivity cs = compareMode(in, a, 3);
  if (count < -1) {
    invalid();
  }
  std::vector<Value> parts;
  if (source.isEmpty() || count == 0) {
    return makeArray(in, std::move(parts));
  }
  if (delimiter.isEmpty()) {
    parts.push_back(Value::string(source));
    return makeArray(in, std::move(parts));
  }
  qsizetype position = 0;
  while (count < 0 || static_cast<std::int32_t>(parts.size()) < count - 1) {
    const qsizetype hit = source.indexOf(delimiter, position, cs);
    if (hit < 0) {
      break;
    }
    parts.push_back(Value::string(source.mid(position, hit - position)));
    in.checkArrayElements(static_cast<std::int64_t>(parts.size()));
    position = hit + delimiter.size();
  }
  parts.push_back(Value::string(source.mid(position)));
  return makeArray(in, std::move(parts));
}

Value fnJoin(Interpreter& in, Args& a) {
  const ArrayData& data = oneDimensional(a[0]);
  const QString delimiter = a.size() > 1 ? text(in, a[1]) : QStringLiteral(" ");
  QString result;
  bool first = true;
  for (const Value& item : data.values()) {
    if (!first) {
      result += delimiter;
    }
    first = false;
    if (!item.isNull()) {
      result += text(in, item);
    }
    in.checkStringLength(result.size());
  }
  return Value::string(result);
}

Value fnFilter(Interpreter& in, Args& a) {
  const ArrayData& data = oneDimensional(a[0]);
  const QString match = text(in, a[1]);
  const bool include = a.size() > 2 ? Coercion::toBoolean(a[2], in.locale()) : true;
  const Qt::CaseSensitivity cs = compareMode(in, a, 3);
  std::vector<Value> kept;
  for (const Value& item : data.values()) {
    const QString s = item.isNull() ? QString() : text(in, item);
    if (s.contains(match, cs) == include) {
      kept.push_back(Value::string(s));
    }
  }
  return makeArray(in, std::move(kept));
}

Value arrayBound(Interpreter& in, Args& a, bool upper) {
  if (!a[0].isArray()) {
    throw ScriptError::standard(errc::TypeMismatch);
  }
  const ArrayData& data = a[0].arrayData();
  const std::int32_t dimension = a.size() > 1 ? longArg(in, a[1]) : 1;
  if (dimension < 1 || dimension > data.dimensions()) {
    throw ScriptError::standard(errc::SubscriptOutOfRange);
  }
  return Value::longValue(upper ? data.upperBound(dimension - 1) : 0);
}
Value fnLBound(Interpreter& in, Args& a) {
  return arrayBound(in, a, false);
}
Value fnUBound(Interpreter& in, Args& a) {
  return arrayBound(in, a, true);
}
Value fnArray(Interpreter& in, Args& a) {
  return makeArray(in, a);
}

Value fnIsArray(Interpreter&, Args& a) {
  return Value::boolean(a[0].isArray());
}

const BuiltinFunction ArrayFunctions[] = {
    {"split", fnSplit, 1, 4},     {"join", fnJoin, 1, 2},     {"filter", fnFilter, 2, 4},
    {"lbound", fnLBound, 1, 2},   {"ubound", fnUBound, 1, 2}, {"array", fnArray, 0, 1024},
    {"isarray", fnIsArray, 1, 1},
};

} // namespace

std::span<const BuiltinFunction> arrayFunctions() {
  return ArrayFunctions;
}

} // namespace script::builtins
