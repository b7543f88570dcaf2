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

 private:
  Engine m_engine;
};

} // namespace services
