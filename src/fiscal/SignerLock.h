#pragma once

#include <QLockFile>
#include <QString>

#include <chrono>
#include <expected>
#include <memory>

namespace fiscal {

// Held while one terminal numbers, signs and writes a document, and while it claims a printed
// original: the lock file beside the signer in the shared data folder, so every terminal of the
// shop waits for the one at work. The signer answers all terminals through the same file, so one
// lock covers every series.
class SignerLock {
 public:
  // Longer than a signing can hold the lock (the signer's limit, the answer waits and the writes):
  // only a lock left by a terminal that died is taken over.
  static constexpr std::chrono::milliseconds StaleAfter{120'000};
  // Longer than one terminal's step, so a second terminal waits its turn instead of failing.
  static constexpr std::chrono::milliseconds DefaultWait{150'000};
  static const QString FileName;

  // Waits up to `wait` for the other terminals; the reason when the lock cannot be had.
  static std::expected<std::unique_ptr<SignerLock>, QString>
  acquire(const QString& dataFolder, std::chrono::milliseconds wait = DefaultWait);

  ~SignerLock();
  SignerLock(const SignerLock&) = delete;
  SignerLock& operator=(const SignerLock&) = delete;

 private:
  explicit SignerLock(const QString& path);

  QLockFile m_file;
};

} // namespace fiscal
