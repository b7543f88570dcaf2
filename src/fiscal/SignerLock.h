#pragma once

#include <QString>

#include <chrono>
#include <expected>
#include <memory>

namespace fiscal {

// Held while one terminal numbers, signs and writes a document, and while it claims a printed
// original: an exclusive lock on the file c81011.lock beside the signer in the shared data folder,
// so every terminal of the shop waits for the one at work. The signer answers all terminals
// through the same file, so one lock covers every series. The lock is the system's own file lock:
// it goes with the process that holds it, so a terminal that dies never leaves the others locked
// out, and taking it writes nothing to disk. The file itself stays, empty.
class SignerLock {
 public:
  // Longer than one terminal's step (the signer's limit, the answer waits and the writes), so a
  // second terminal waits its turn instead of failing.
  static constexpr std::chrono::milliseconds DefaultWait{150'000};
  static const QString FileName;

  // Waits up to `wait` for the other terminals; the reason when the lock cannot be had.
  static std::expected<std::unique_ptr<SignerLock>, QString>
  acquire(const QString& dataFolder, std::chrono::milliseconds wait = DefaultWait);

  ~SignerLock();
  SignerLock(const SignerLock&) = delete;
  SignerLock& operator=(const SignerLock&) = delete;

 private:
  explicit SignerLock(qintptr handle) : m_handle(handle) {}

  qintptr m_handle; // the open lock file: a descriptor, or a handle on Windows
};

} // namespace fiscal
