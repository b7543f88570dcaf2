#include "app/ErrorLines.h"

#include "app/BatchDialogs.h"

#include <atomic>
#include <cstdlib>
#include <exception>

namespace app {

namespace {

std::atomic<std::FILE*> g_errors{nullptr};

QString UncaughtFailure() {
  const std::exception_ptr current = std::current_exception();
  if (!current) {
    return QStringLiteral("terminate called without an active exception");
  }
  try {
    std::rethrow_exception(current);
  } catch (const std::exception& failure) {
    return QStringLiteral("terminate called after throwing an exception: ") +
           QString::fromLocal8Bit(failure.what());
  } catch (...) {
    return QStringLiteral("terminate called after throwing an unknown exception");
  }
}

[[noreturn]] void Terminate() {
  WriteErrorLine({QStringLiteral("fatal"), QStringLiteral("CAJORA A4A5"), UncaughtFailure()});
  std::abort();
}

} // namespace

std::FILE* ErrorStream() {
  std::FILE* stream = g_errors.load();
  return stream != nullptr ? stream : stderr;
}

void SetErrorStream(std::FILE* stream) {
  g_errors.store(stream);
}

void WriteErrorLine(const QStringList& parts) {
  const QByteArray line = BatchDialogs::formatLine(parts);
  std::FILE* stream = ErrorStream();
  std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stream);
  std::fflush(stream);
}

void InstallTerminateHandler() {
  std::set_terminate(Terminate);
}

} // namespace app
