#pragma once

#include "services/store/StoreConnection.h"

#include <QString>

#include <expected>

namespace services {

// Every write of more than one statement runs inside one of these: the transaction begins when the
// guard is made and is rolled back when the guard goes out of scope without commit(), so an early
// return or a failed statement never leaves half a write in the shop's store.
class TransactionGuard {
 public:
  explicit TransactionGuard(const StoreConnection& connection);
  ~TransactionGuard();
  TransactionGuard(const TransactionGuard&) = delete;
  TransactionGuard& operator=(const TransactionGuard&) = delete;

  // False when the transaction could not begin (closed connection, a store that refuses it);
  // the guarded statements must not run then.
  bool isActive() const { return m_active; }
  const QString& beginError() const { return m_beginError; }

  // Makes the writes durable; on failure everything is rolled back and the reason returned.
  std::expected<void, QString> commit();

 private:
  QString m_connectionName;
  bool m_active = false;
  QString m_beginError;
};

} // namespace services
