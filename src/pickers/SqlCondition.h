#pragma once

#include <QString>
#include <QVariantList>

namespace pickers {

// A WHERE condition with its outside values bound to its "?" in order.
struct SqlCondition {
  QString sql;
  QVariantList values;

  SqlCondition andAlso(const SqlCondition& other) const {
    return {sql + QStringLiteral(" AND ") + other.sql, values + other.values};
  }
};

} // namespace pickers
