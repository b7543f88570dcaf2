#pragma once

#include "services/store/StoreDialect.h"

#include <QSqlDatabase>
#include <QString>

namespace services {

// One named connection of the store with the dialect of its engine. Copies refer to the same
// underlying connection.
class StoreConnection {
 public:
  StoreConnection() = default;
  StoreConnection(QString connectionName, StoreDialect dialect);

  QSqlDatabase database() const;
  const StoreDialect& dialect() const { return m_dialect; }
  const QString& name() const { return m_name; }
  bool isOpen() const;

 private:
  QString m_name;
  StoreDialect m_dialect;
};

} // namespace services
