#include "script/Builtins.h"

#include "script/BuiltinFunction.h"
#include "script/ScriptError.h"
#include "script/VbConstants.h"

#include <QSet>

#include <unordered_map>

namespace script {

namespace {

using builtins::BuiltinFunction;

// Every family's registration table in one map, built on first use.
const std::unordered_map<QString, BuiltinFunction>& table() {
  static const std::unordered_map<QString, BuiltinFunction> functions = [] {
    std::unordered_map<QString, BuiltinFunction> all;
    for (const auto family : {builtins::stringFunctions(), builtins::mathFunctions(),
                              builtins::dateFunctions(), builtins::arrayFunctions()}) {
      for (const BuiltinFunction& function : family) {
        all.emplace(QString::fromLatin1(function.name), function);
      }
    }
    return all;
  }();
  return functions;
}

} // namespace

bool Builtins::isFunction(const QString& key) {
  return table().count(key) != 0;
}

bool Builtins::isForbidden(const QString& key) {
  static const QSet<QString> names = {
      QStringLiteral("createobject"),  QStringLiteral("getobject"), QStringLiteral("execute"),
      QStringLiteral("executeglobal"), QStringLiteral("eval"),      QStringLiteral("msgbox"),
      QStringLiteral("inputbox"),      QStringLiteral("getref"),    QStringLiteral("loadpicture"),
      QStringLiteral("setlocale"),
  };
  return names.contains(key);
}

std::optional<Value> Builtins::constant(const QString& key) {
  return vbConstant(key);
}

Value Builtins::call(Interpreter& interpreter, const QString& key, const QString& name,
                     std::vector<Value>& args) {
  const QString quotedName = ScriptError::quoted(name);
  if (isForbidden(key)) {
    throw ScriptError(
        errc::PermissionDenied,
        QStringLiteral("Permission denied: %1 is not available in layout files").arg(quotedName));
  }
  const auto& functions = table();
  const auto it = functions.find(key);
  if (it == functions.end()) {
    throw ScriptError::standard(errc::TypeMismatch, quotedName);
  }
  // The one place argument counts are checked, so no function body needs to.
  const BuiltinFunction& function = it->second;
  const auto count = static_cast<int>(args.size());
  if (count < function.minArgs || count > function.maxArgs) {
    throw ScriptError::standard(errc::WrongArgumentCount, quotedName);
  }
  return function.function(interpreter, args);
}

} // namespace script
