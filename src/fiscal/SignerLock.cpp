#include "fiscal/SignerLock.h"

#include <QDir>

namespace fiscal {

const QString SignerLock::FileName = QStringLiteral("c81011.lock");

SignerLock::SignerLock(const QString& path) : m_file(path) {
  m_file.setStaleLockTime(static_cast<int>(StaleAfter.count()));
}

SignerLock::~SignerLock() {
  m_file.unlock();
}

std::expected<std::unique_ptr<SignerLock>, QString>
SignerLock::acquire(const QString& dataFolder, std::chrono::milliseconds wait) {
  std::unique_ptr<SignerLock> lock(new SignerLock(QDir(dataFolder).filePath(FileName)));
  if (lock->m_file.tryLock(static_cast<int>(wait.count()))) {
    return lock;
  }
  switch (lock->m_file.error()) {
  case QLockFile::LockFailedError:
    return std::unexpected(QStringLiteral("otro terminal está firmando un documento"));
  case QLockFile::PermissionError:
    return std::unexpected(QStringLiteral("no se puede crear el fichero de bloqueo en ") +
                           dataFolder);
  default:
    return std::unexpected(QStringLiteral("no se puede bloquear el programa de firma"));
  }
}

} // namespace fiscal
