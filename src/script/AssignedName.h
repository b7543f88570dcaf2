#pragma once

#include <QString>

namespace script {

// A variable a text gives a value to, as written, and where (1-based).
struct AssignedName {
  QString name;
  int line = 0;
  int column = 0;
};

} // namespace script
