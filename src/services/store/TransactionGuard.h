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
  // Read: the store takes the write lock at the first write, as usual. Write: the lock is taken
  // when the transaction begins. A transaction that reads before it writes needs Write on the
  // embedded store: there a reader that later asks for the lock while another program writes is
  // refused at once (waiting could deadlock), whereas a lock asked for at the beginning waits the
  // connection's busy time like every other write.
  enum class Mode { Read, Write };

  explicit TransactionGuard(const StoreConnection& connection, Mode mode = Mode::Read);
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
