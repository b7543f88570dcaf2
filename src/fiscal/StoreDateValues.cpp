#include "fiscal/StoreDateValues.h"

namespace fiscal {

QVariant StoreDateValue(const QDate& date, services::Engine engine) {
  if (engine == services::Engine::Sqlite) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
  }
  return date;
}

QVariant StoreTimeValue(const QTime& time, services::Engine engine) {
  if (engine == services::Engine::Sqlite) {
    return time.toString(QStringLiteral("HH:mm:ss"));
  }
  return time;
}

} // namespace fiscal
