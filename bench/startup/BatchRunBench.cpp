#include "DemoShop.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

// Spawns the tool directly (no shell) and waits for it; the time includes process start-up,
// Qt start-up, the store and the run itself.
int runOnce(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    return -1;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_BatchRunOnDemoShop(benchmark::State& state) {
  QTemporaryDir shop;
  if (!demo::WriteDemoShop(shop.path())) {
    state.SkipWithError("cannot write the demo shop");
    return;
  }
  const std::vector<std::string> arguments = {CAJORA_EXECUTABLE, "--batch", "--app-dir",
                                              shop.path().toStdString(),
                                              "SINCLAVE||N|N||||||||||||125|A||4"};
  for (auto _ : state) {
    if (runOnce(arguments) != 0) {
      state.SkipWithError("the batch run failed");
      return;
    }
  }
}
BENCHMARK(BM_BatchRunOnDemoShop)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
