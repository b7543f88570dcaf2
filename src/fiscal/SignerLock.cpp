#include "fiscal/SignerLock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace fiscal {

namespace {

// How often a waiting terminal looks again.
constexpr unsigned long RetryMs = 20;

enum class Attempt { Taken, Busy, Failed };

#ifdef Q_OS_WIN

std::expected<qintptr, QString> OpenLockFile(const QString& path) {
  const QString native = QDir::toNativeSeparators(path);
  HANDLE handle =
      CreateFileW(reinterpret_cast<LPCWSTR>(native.utf16()), GENERIC_READ | GENERIC_WRITE,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    return std::unexpected(QStringLiteral("error %1").arg(GetLastError()));
  }
  return reinterpret_cast<qintptr>(handle);
}

Attempt TryLock(qintptr handle) {
  OVERLAPPED whole{};
  if (LockFileEx(reinterpret_cast<HANDLE>(handle),
                 LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
    return Attempt::Taken;
  }
  return GetLastError() == ERROR_LOCK_VIOLATION ? Attempt::Busy : Attempt::Failed;
}

void Release(qintptr handle) {
  OVERLAPPED whole{};
  UnlockFileEx(reinterpret_cast<HANDLE>(handle), 0, 1, 0, &whole);
  CloseHandle(reinterpret_cast<HANDLE>(handle));
}

#else

std::expected<qintptr, QString> OpenLockFile(const QString& path) {
  const int descriptor =
      ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (descriptor < 0) {
    return std::unexpected(QString::fromLocal8Bit(std::strerror(errno)));
  }
  return descriptor;
}

Attempt TryLock(qintptr handle) {
  // flock: a second open of the file conflicts even within one process, as a second terminal
  // would.
  if (::flock(static_cast<int>(handle), LOCK_EX | LOCK_NB) == 0) {
    return Attempt::Taken;
  }
  return errno == EWOULDBLOCK || errno == EINTR ? Attempt::Busy : Attempt::Failed;
}

void Release(qintptr handle) {
  ::flock(static_cast<int>(handle), LOCK_UN);
  ::close(static_cast<int>(handle));
}

#endif

} // namespace

const QString SignerLock::FileName = QStringLiteral("c81011.lock");

SignerLock::~SignerLock() {
  Release(m_handle);
}

std::expected<std::unique_ptr<SignerLock>, QString>
SignerLock::acquire(const QString& dataFolder, std::chrono::milliseconds wait) {
  const QString path = QDir(dataFolder).filePath(FileName);
  const auto handle = OpenLockFile(path);
  if (!handle) {
    return std::unexpected(QStringLiteral("no se puede abrir el fichero de bloqueo ") + path +
                           QStringLiteral(": ") + handle.error());
  }
  const QDeadlineTimer deadline(wait);
  for (;;) {
    switch (TryLock(*handle)) {
    case Attempt::Taken:
      return std::unique_ptr<SignerLock>(new SignerLock(*handle));
    case Attempt::Failed:
      Release(*handle);
      return std::unexpected(QStringLiteral("no se puede bloquear el fichero ") + path);
    case Attempt::Busy:
      break;
    }
    if (deadline.hasExpired()) {
      Release(*handle);
      return std::unexpected(QStringLiteral("otro terminal está firmando un documento"));
    }
    QThread::msleep(RetryMs);
  }
}

} // namespace fiscal
