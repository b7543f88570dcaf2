#pragma once

#include <QString>

namespace services {

enum class Engine { Sqlite, SqlServer };

// The few constructions that differ between the embedded store and SQL Server.
class StoreDialect {
 public:
  explicit StoreDialect(Engine engine = Engine::Sqlite) : m_engine(engine) {}

  Engine engine() const { return m_engine; }
  // A condition that selects no row.
  QString alwaysFalseCondition() const;
  // "DELETE " + rest, where rest begins with " FROM …" (SQL Server keeps the double blank).
  QString deleteStatement(const QString& rest) const;
  // How a date (and optionally its time) is written in a statement literal.
  QString dateLiteralFormat(bool withTime) const;

  // Names, codes and series compare without regard to case, Unicode letters included, as the
  // shop's engines compare them (see TextKeyMatch). A statement selects by textKeyCondition with
  // textKeyBinding bound to its "?", reads the column back, and keeps only the rows holdsTextKey
  // accepts: SQL Server's collation has decided already, the embedded store's LIKE only narrowed.
  QString textKeyCondition(const QString& column) const;
  QString textKeyBinding(const QString& wanted) const;
  bool holdsTextKey(const QString& stored, const QString& wanted) const;

 private:
  Engine m_engine;
};

} // namespace services
