#include "app/StandardErrorCapture.h"

#include "app/ErrorLines.h"

#include <QByteArray>
#include <QString>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#endif

namespace app {

namespace {

// Bounds one line a library writes without a line break.
constexpr qsizetype LongestLine = 64 * 1024;

void WriteForeignLine(QByteArray line) {
  if (line.endsWith('\r')) {
    line.chop(1);
  }
  if (line.trimmed().isEmpty()) {
    return;
  }
  WriteErrorLine(
      {QStringLiteral("warning"), QStringLiteral("sistema"), QString::fromLocal8Bit(line)});
}

} // namespace

#ifdef Q_OS_UNIX

StandardErrorCapture::StandardErrorCapture() {
  std::fflush(stderr);
  int ends[2] = {-1, -1};
  m_realErrors = ::fcntl(2, F_DUPFD_CLOEXEC, 3);
  if (m_realErrors < 0 || ::pipe2(ends, O_CLOEXEC) != 0) {
    if (m_realErrors >= 0) {
      ::close(m_realErrors);
      m_realErrors = -1;
    }
    return; // standard error stays as it is
  }
  m_realStream = ::fdopen(m_realErrors, "w");
  if (m_realStream == nullptr || ::dup2(ends[1], 2) < 0) {
    if (m_realStream != nullptr) {
      std::fclose(m_realStream);
    } else {
      ::close(m_realErrors);
    }
    ::close(ends[0]);
    ::close(ends[1]);
    m_realStream = nullptr;
    m_realErrors = -1;
    return;
  }
  ::close(ends[1]);
  m_pipeEnd = ends[0];
  SetErrorStream(m_realStream);
  m_reader = std::thread([this] { passOn(); });
}

StandardErrorCapture::~StandardErrorCapture() {
  if (m_realStream == nullptr) {
    return;
  }
  std::fflush(stderr);
  // Descriptor 2 back to the real standard error closes the pipe's last writer but for a child
  // that may still hold it; the reader stops at the end of the pipe or when it falls silent.
  ::dup2(m_realErrors, 2);
  m_stopping = true;
  m_reader.join();
  ::close(m_pipeEnd);
  SetErrorStream(nullptr);
  std::fclose(m_realStream);
}

void StandardErrorCapture::passOn() {
  QByteArray pending;
  char buffer[4096];
  for (;;) {
    pollfd waiting{m_pipeEnd, POLLIN, 0};
    const int ready = ::poll(&waiting, 1, 100);
    if (ready == 0) {
      if (m_stopping) {
        break;
      }
      continue;
    }
    if (ready < 0) {
      if (errno == EINTR) {
        continue;
      }
      break;
    }
    const ssize_t count = ::read(m_pipeEnd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count <= 0) {
      break; // every writer is gone
    }
    pending.append(buffer, count);
    for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
      WriteForeignLine(pending.left(end));
      pending.remove(0, end + 1);
    }
    if (pending.size() > LongestLine) {
      WriteForeignLine(pending);
      pending.clear();
    }
  }
  WriteForeignLine(pending);
}

#else

StandardErrorCapture::StandardErrorCapture() = default;
StandardErrorCapture::~StandardErrorCapture() = default;
void StandardErrorCapture::passOn() {}

#endif

} // namespace app
