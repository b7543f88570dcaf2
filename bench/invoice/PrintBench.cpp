// Prints the demo shop's 30-line and 1,000-line sales and a 10,000-line sale to PDF with whole
// batch runs, process start to exit, and measures each against the floor program (open the four
// stores, write a two-page A5 PDF) in the same run, rounds interleaved so that the machine's load
// falls on all of them alike. Reports medians, the ratios and their targets, and the peak memory
// of the 10,000-line run.
#include "DemoShop.h"
#include "ProcessRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Past the demo shop's own sales, which end at 136.
constexpr int LongSaleCode = 900;
constexpr int LongSaleLines = 10000;

using Measure = bench::ProcessRun;

Measure RunOnce(const std::vector<std::string>& arguments) {
  return bench::RunProcess(arguments);
}

// Copies the 1,000-line sale's header as a new sale and gives it ten thousand lines.
bool AddLongSale(const QString& shop) {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
  db.setDatabaseName(QDir(shop).filePath(QStringLiteral("qbx.sqlite")));
  if (!db.open() || !db.transaction()) {
    return false;
  }
  QSqlQuery query(db);
  query.prepare(
      QStringLiteral("INSERT INTO Facturas (Codigo, Serie, Fecha, hora, TipoCobro, "
                     "Vendedor, Total, Abonado, Impresa, ImpresaA4A5) VALUES "
                     "(?, 'A', '2026-12-11', '12:00:00', '_EFECTIVO', '1', 0, 0, 'N', 'N')"));
  query.addBindValue(LongSaleCode);
  if (!query.exec()) {
    std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
    return false;
  }
  query.prepare(QStringLiteral("INSERT INTO FacturasLin (CodigoFactura, Serie, Linea, Unidades, "
                               "CodigoProducto, Producto, Subtotal, IvaAplicado) VALUES "
                               "(?, 'A', ?, ?, ?, ?, ?, 21)"));
  for (int line = 1; line <= LongSaleLines; ++line) {
    query.addBindValue(LongSaleCode);
    query.addBindValue(line);
    query.addBindValue(1 + line % 3);
    query.addBindValue(QStringLiteral("ART%1").arg(line, 5, 10, QLatin1Char('0')));
    query.addBindValue(QStringLiteral("Artículo de muestra número %1").arg(line));
    query.addBindValue(1.25 * (1 + line % 40));
    if (!query.exec()) {
      return false;
    }
  }
  return db.commit();
}

double Median(std::vector<double> values) {
  if (values.empty()) {
    return 0;
  }
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::vector<std::string> PrintRun(const std::string& shop, const std::string& pdf, int code) {
  return {CAJORA_EXECUTABLE,
          "--batch",
          "--pdf",
          pdf,
          "--app-dir",
          shop,
          "SINCLAVE||N|N||||||||||||" + std::to_string(code) + "|A||4"};
}

void Report(const char* what, double ratio, double target) {
  std::printf("%-36s %6.2f   target <= %5.2f   %s\n", what, ratio, target,
              ratio <= target ? "met" : "MISSED");
}

} // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  QTemporaryDir folder;
  if (!demo::WriteDemoShop(folder.path()) || !AddLongSale(folder.path())) {
    std::fprintf(stderr, "cannot write the benchmark shop\n");
    return 1;
  }
  const std::string shop = folder.path().toStdString();
  const std::string pdf = folder.filePath(QStringLiteral("out.pdf")).toStdString();
  const std::vector<std::string> floor = {CAJORA_FLOOR, shop, pdf};

  std::vector<double> floorTimes, thirty, thousand, tenThousand;
  long peakKiB = 0;
  for (int round = 0; round < rounds; ++round) {
    const Measure f = RunOnce(floor);
    const Measure a = RunOnce(PrintRun(shop, pdf, 129));
    const Measure b = RunOnce(PrintRun(shop, pdf, 130));
    if (!f.ok || !a.ok || !b.ok) {
      std::fprintf(stderr, "a run failed (floor %d, 30 lines %d, 1,000 lines %d)\n", f.ok, a.ok,
                   b.ok);
      return 1;
    }
    floorTimes.push_back(f.seconds);
    thirty.push_back(a.seconds);
    thousand.push_back(b.seconds);
    if (round < std::max(1, rounds / 2)) {
      const Measure c = RunOnce(PrintRun(shop, pdf, LongSaleCode));
      if (!c.ok) {
        std::fprintf(stderr, "the 10,000-line run failed\n");
        return 1;
      }
      tenThousand.push_back(c.seconds);
      peakKiB = std::max(peakKiB, c.peakKiB);
    }
  }
  const double floorMedian = Median(floorTimes);
  std::printf("medians over %d rounds: floor %.1f ms, 30 lines %.1f ms, 1,000 lines %.1f ms, "
              "10,000 lines %.1f ms\n",
              rounds, floorMedian * 1000, Median(thirty) * 1000, Median(thousand) * 1000,
              Median(tenThousand) * 1000);
  Report("30 lines / floor", Median(thirty) / floorMedian, 1.5);
  Report("1,000 lines / floor", Median(thousand) / floorMedian, 5);
  Report("10,000 lines / 1,000 lines", Median(tenThousand) / Median(thousand), 11);
  const double peakMiB = peakKiB / 1024.0;
  std::printf("%-36s %6.1f MiB   target <  150 MiB  %s\n", "peak memory, 10,000 lines", peakMiB,
              peakMiB < 150 ? "met" : "MISSED");
  return 0;
}
