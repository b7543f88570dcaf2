#pragma once

#include "script/Value.h"

#include <QString>

#include <optional>
#include <vector>

namespace script {

class Interpreter;

// The functions and vb… constants a layout file can use. Functions that
// would reach outside the file (CreateObject, Execute, MsgBox …) are known
// by name only so that using one gives a clear error.
class Builtins {
 public:
  static bool isFunction(const QString& key);
  static bool isForbidden(const QString& key);
  static std::optional<Value> constant(const QString& key);
  // `key` is the lower-cased name, `name` as written (for messages).
  static Value call(Interpreter& interpreter, const QString& key, const QString& name,
                    std::vector<Value>& args);
};

} // namespace script
