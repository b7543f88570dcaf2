// What three layout files that loop until the interpreter stops them add to a whole batch run
// printing the demo shop's 1,000-line sale in Portuguese mode to PDF: the same run without layout
// files and with three looping ones, rounds interleaved so that the machine's load falls on both
// alike. Each file runs once a print job, whatever the number of sheets, so the cost is three
// runaway scripts, not three a sheet.
#include "DemoShop.h"
#include "ProcessRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double TargetSeconds = 2;
const char* const LayoutFileNames[] = {"A4A5personalizadaC.txt", "A4A5personalizadaD.txt",
                                       "A4A5personalizadaP.txt"};

// Seconds of one run, or a negative number when it failed.
double RunOnce(const std::vector<std::string>& arguments) {
  const bench::ProcessRun run = bench::RunProcess(arguments);
  return run.ok ? run.seconds : -1;
}

bool WriteShop(const QString& folder, bool loopingFiles) {
  if (!demo::WriteDemoShop(folder, {.layoutFiles = false})) {
    return false;
  }
  for (const char* name : LayoutFileNames) {
    QFile file(QDir(folder).filePath(QLatin1String(name)));
    if (loopingFiles &&
        (!file.open(QIODevice::WriteOnly) || file.write("Do\r\n  x = x + 1\r\nLoop\r\n") < 0)) {
      return false;
    }
  }
  return true;
}

std::vector<std::string> PrintRun(const QString& shop) {
  return {CAJORA_EXECUTABLE,
          "--batch",
          "--pdf",
          QDir(shop).filePath(QStringLiteral("out.pdf")).toStdString(),
          "--app-dir",
          shop.toStdString(),
          "SINCLAVE||S|N||||||||||||130|A||4"};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  QTemporaryDir plainShop;
  QTemporaryDir loopingShop;
  if (!WriteShop(plainShop.path(), false) || !WriteShop(loopingShop.path(), true)) {
    std::fprintf(stderr, "cannot write the benchmark shops\n");
    return 1;
  }
  std::vector<double> plain, looping;
  for (int round = 0; round < rounds; ++round) {
    // A fresh shop each round: a printed sale is marked, and a second print is another path.
    if (!WriteShop(plainShop.path(), false) || !WriteShop(loopingShop.path(), true)) {
      return 1;
    }
    const double a = RunOnce(PrintRun(plainShop.path()));
    const double b = RunOnce(PrintRun(loopingShop.path()));
    if (a < 0 || b < 0) {
      std::fprintf(stderr, "a run failed (without files %d, with looping files %d)\n", a >= 0,
                   b >= 0);
      return 1;
    }
    plain.push_back(a);
    looping.push_back(b);
  }
  const double added = Median(looping) - Median(plain);
  std::printf("medians over %d rounds: 1,000 Portuguese lines %.0f ms, with three looping layout "
              "files %.0f ms\n",
              rounds, Median(plain) * 1000, Median(looping) * 1000);
  std::printf("%-36s %6.2f s   target <  %4.1f s   %s\n", "added by three looping files", added,
              TargetSeconds, added < TargetSeconds ? "met" : "MISSED");
  return 0;
}
