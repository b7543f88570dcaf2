#include "services/store/StoreError.h"

namespace services {

QString StoreError::describe() const {
  return QStringLiteral("No se pudo abrir %1 (%2): %3").arg(connection, location, reason);
}

} // namespace services
