#pragma once

#include "script/Procedure.h"
#include "script/Statement.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace script {

// The result of parsing one text given to Engine::addCode.
struct Program {
  bool optionExplicit = false;
  Block statements;
  std::vector<std::shared_ptr<const Procedure>> procedures;
  // Names declared with Dim/Private/Public/ReDim at the top level, as written.
  QStringList globalNames;
};

} // namespace script
