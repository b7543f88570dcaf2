#pragma once

#include "script/Statement.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace script {

// A Sub or Function as parsed.
struct Procedure {
  struct Parameter {
    QString name;
    QString key;
    bool byRef = true; // VBScript passes by reference unless told ByVal
  };

  QString name;
  QString key;
  bool isFunction = false;
  int line = 0;
  std::vector<Parameter> parameters;
  QStringList localKeys; // names declared with Dim/ReDim/Const inside
  Block body;
};

} // namespace script
