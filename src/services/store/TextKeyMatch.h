#pragma once

#include "services/store/StoreDialect.h"

#include <QString>

namespace services {

// The shop's engines compare names and codes without regard to case (SQL Server's default
// collation, Jet), so a row written "claves" is the row "CLAVES". SQL Server does that itself; on
// the embedded store a LIKE narrows the rows and the exact comparison is made in C++, because
// SQLite folds only ASCII letters and would tell "ó" from "Ó".
// Statements reach the rule through StoreDialect, which holds it for both engines.

// "column = ?" on SQL Server, "column LIKE ? ESCAPE '\'" on the embedded store.
QString TextKeyCondition(const QString& column, Engine engine);

// The value bound for TextKeyCondition: the text itself on SQL Server, its LIKE pattern on the
// embedded store.
QString TextKeyBinding(const QString& wanted, Engine engine);

// Whether a row the LIKE let through really holds the wanted text, Unicode letters included.
bool SameTextKey(const QString& stored, const QString& wanted);

} // namespace services
