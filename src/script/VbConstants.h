#pragma once

#include "script/Value.h"

#include <QString>

#include <optional>

namespace script {

// VBScript's named constants (vbCrLf, vbMonday, vbTextCompare …), by lower-case name.
std::optional<Value> vbConstant(const QString& key);

} // namespace script
