// The first print on a shop that has never run the tool: each round writes a fresh demo shop,
// then times a whole batch run printing its sale to PDF (process start to exit) and the floor
// program (open the four stores, write a two-page A5 PDF) on the same shop, side by side. One
// more first run is made under strace, when it is installed, to count the data syncs (fsync and
// fdatasync) the run asks of the disk: on a shop whose data folder is a network share, each one
// costs a round trip.
//
//   bench_first_run [ROUNDS]
#include "DemoShop.h"
#include "ProcessRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr double TimeTarget = 1.5; // first run / floor
constexpr int SyncTarget = 12;

using Measure = bench::ProcessRun;

Measure RunOnce(const std::vector<std::string>& arguments) {
  return bench::RunProcess(arguments);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

std::vector<std::string> FirstRun(const QString& shop) {
  return {CAJORA_EXECUTABLE,
          "--batch",
          "--pdf",
          QDir(shop).filePath(QStringLiteral("out.pdf")).toStdString(),
          "--app-dir",
          shop.toStdString(),
          "SINCLAVE||N|N||||||||||||125|A||4"};
}

std::vector<std::string> Floor(const QString& shop) {
  return {CAJORA_FLOOR, shop.toStdString(),
          QDir(shop).filePath(QStringLiteral("floor.pdf")).toStdString()};
}

// The data syncs of one command, from strace's summary; -1 when it cannot be counted.
int CountSyncs(const std::vector<std::string>& command, const QString& summaryFile) {
  std::vector<std::string> traced = {
      "strace", "-f", "-c", "-e", "trace=fsync,fdatasync", "-o", summaryFile.toStdString()};
  traced.insert(traced.end(), command.begin(), command.end());
  if (!RunOnce(traced).ok) {
    return -1;
  }
  QFile summary(summaryFile);
  if (!summary.open(QIODevice::ReadOnly)) {
    return -1;
  }
  // An empty summary is a run without a single sync.
  int syncs = 0;
  static const QRegularExpression row(QStringLiteral("^\\s*[\\d.]+\\s+[\\d.]+\\s+\\d+\\s+(\\d+)"
                                                     "\\s+(?:\\d+\\s+)?(fsync|fdatasync)\\s*$"));
  for (const QString& line : QString::fromUtf8(summary.readAll()).split(QLatin1Char('\n'))) {
    if (const auto match = row.match(line); match.hasMatch()) {
      syncs += match.captured(1).toInt();
    }
  }
  return syncs;
}

void Report(const char* what, double value, double target, const char* unit) {
  std::printf("%-34s %8.2f %-4s target <= %5.2f   %s\n", what, value, unit, target,
              value <= target ? "met" : "MISSED");
}

} // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  std::vector<double> firstRuns, floors, nextRuns;
  for (int round = 0; round < rounds; ++round) {
    QTemporaryDir shop;
    if (!demo::WriteDemoShop(shop.path())) {
      std::fprintf(stderr, "cannot write the demo shop\n");
      return 1;
    }
    // A shop's files have long been on disk: the run's syncs must not pay for the demo writer's.
    ::sync();
    // Alternate which goes first, so that a warm cache favours neither.
    const bool floorFirst = round % 2 == 1;
    const Measure floorBefore = floorFirst ? RunOnce(Floor(shop.path())) : Measure{0, 0, true};
    const Measure first = RunOnce(FirstRun(shop.path()));
    const Measure floor = floorFirst ? floorBefore : RunOnce(Floor(shop.path()));
    // The same print once more: what a run costs once the shop has every row it needs.
    const Measure next = RunOnce(FirstRun(shop.path()));
    if (!first.ok || !floor.ok || !next.ok) {
      std::fprintf(stderr, "a run failed (first run %d, floor %d, next run %d)\n", first.ok,
                   floor.ok, next.ok);
      return 1;
    }
    firstRuns.push_back(first.seconds);
    floors.push_back(floor.seconds);
    nextRuns.push_back(next.seconds);
  }
  const double firstMedian = Median(firstRuns);
  const double floorMedian = Median(floors);
  std::printf("medians over %d rounds: first run %.1f ms, next run %.1f ms, floor %.1f ms\n",
              rounds, firstMedian * 1000, Median(nextRuns) * 1000, floorMedian * 1000);
  Report("first run / floor", firstMedian / floorMedian, TimeTarget, "");
  std::printf("%-34s %8.2f\n", "first run / next run", firstMedian / Median(nextRuns));

  QTemporaryDir shop;
  if (!demo::WriteDemoShop(shop.path())) {
    return 1;
  }
  const int syncs = CountSyncs(FirstRun(shop.path()), shop.filePath(QStringLiteral("syncs.txt")));
  const int floorSyncs = CountSyncs(Floor(shop.path()), shop.filePath(QStringLiteral("f.txt")));
  const int nextSyncs = CountSyncs(FirstRun(shop.path()), shop.filePath(QStringLiteral("n.txt")));
  if (syncs < 0) {
    std::printf("data syncs: not counted (strace is not installed)\n");
    return 0;
  }
  std::printf("data syncs: first run %d, next run %d, floor %d\n", syncs, nextSyncs, floorSyncs);
  Report("data syncs of the first run", syncs, SyncTarget, "");
  return 0;
}
