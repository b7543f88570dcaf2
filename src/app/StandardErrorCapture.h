#pragma once

#include <atomic>
#include <cstdio>
#include <thread>

namespace app {

// Libraries write to standard error on their own (libpng's errors, a driver's complaint) in their
// own form. While this object lives, whatever reaches file descriptor 2 is collected through a pipe
// and passed on, line by line, in the batch line format; the tool's own lines go straight to the
// real standard error through ErrorStream(). POSIX only; elsewhere it does nothing.
class StandardErrorCapture {
 public:
  StandardErrorCapture();
  // Passes on what is still in the pipe and gives file descriptor 2 back.
  ~StandardErrorCapture();

  StandardErrorCapture(const StandardErrorCapture&) = delete;
  StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

 private:
  void passOn();

  int m_realErrors = -1;
  int m_pipeEnd = -1;
  std::FILE* m_realStream = nullptr;
  std::atomic<bool> m_stopping{false};
  std::thread m_reader;
};

} // namespace app
