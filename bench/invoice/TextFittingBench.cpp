// Fitting long texts into the page's boxes: a megabyte caption painted in its label, a page whose
// grid rows all hold 10,000-character descriptions, and a whole batch run printing a sale of such
// lines to PDF (process start to exit). Each should take well under a second: fitting measures
// about as much text as the box shows, not the whole text once per character dropped.
#include "DemoShop.h"
#include "invoice/page/DesignPage.h"
#include "invoice/page/PageModel.h"
#include "invoice/render/PagePainter.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int LongTextLength = 10000;
constexpr int LongLinesSaleCode = 140;
constexpr int LongLinesSaleLines = 60;

QString LongDescription(int line) {
  return QStringLiteral("Artículo %1 ").arg(line) +
         QStringLiteral("con una descripción muy larga ").repeated(LongTextLength / 30);
}

// An A4 sheet at 300 dots per inch, as a printer driver would receive it.
void PaintOnSheet(const invoice::PageModel& page) {
  static QImage sheet(2480, 3508, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  invoice::PagePainter(painter, 300.0 / 1440).paint(page);
}

void PaintMegabyteCaption(benchmark::State& state) {
  invoice::PageModel page = invoice::CreateDesignPage();
  page.at(QStringLiteral("lbl(1)")).text = QString(1 << 20, QLatin1Char('M'));
  page.at(QStringLiteral("lbl(14)")).text = QStringLiteral("TOTAL ").repeated((1 << 20) / 6);
  for (auto _ : state) {
    PaintOnSheet(page);
  }
}

void PaintGridOfLongDescriptions(benchmark::State& state) {
  invoice::PageModel page = invoice::CreateDesignPage();
  invoice::LinesGrid& grid = page.grid();
  for (int line = 0; line < grid.visibleRows(); ++line) {
    const int row = grid.lines.appendRow();
    grid.lines.setCell(row, invoice::LinesGrid::Description, LongDescription(line));
    grid.lines.setCell(row, invoice::LinesGrid::ProductCode, LongDescription(line));
    grid.lines.setCell(row, invoice::LinesGrid::Amount, QStringLiteral("1.000.000,00"));
  }
  for (int client = 0; client < 4; ++client) {
    page.at(invoice::ArrayElementName(QStringLiteral("txtCliente"), client)).text =
        LongDescription(client);
  }
  for (auto _ : state) {
    PaintOnSheet(page);
  }
  state.counters["rows"] = grid.visibleRows();
}

bool AddSaleOfLongLines(const QString& shop) {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
  db.setDatabaseName(QDir(shop).filePath(QStringLiteral("qbx.sqlite")));
  if (!db.open() || !db.transaction()) {
    return false;
  }
  QSqlQuery query(db);
  query.prepare(QStringLiteral(
      "INSERT INTO Facturas (Codigo, Serie, Fecha, hora, TipoCobro, Vendedor, Total, Abonado, "
      "Cliente1, Cliente2, Impresa, ImpresaA4A5) VALUES (?, 'A', '2026-12-11', '12:00:00', "
      "'_EFECTIVO', '1', 0, 0, ?, ?, 'N', 'N')"));
  query.addBindValue(LongLinesSaleCode);
  query.addBindValue(LongDescription(0));
  query.addBindValue(LongDescription(1));
  if (!query.exec()) {
    return false;
  }
  query.prepare(QStringLiteral("INSERT INTO FacturasLin (CodigoFactura, Serie, Linea, Unidades, "
                               "CodigoProducto, Producto, Subtotal, IvaAplicado) VALUES "
                               "(?, 'A', ?, 1, ?, ?, 1.5, 21)"));
  for (int line = 1; line <= LongLinesSaleLines; ++line) {
    query.addBindValue(LongLinesSaleCode);
    query.addBindValue(line);
    query.addBindValue(QStringLiteral("ART%1").arg(line, 5, 10, QLatin1Char('0')));
    query.addBindValue(LongDescription(line));
    if (!query.exec()) {
      return false;
    }
  }
  return db.commit();
}

// The whole tool, printing the sale of long lines to PDF on A4.
void PrintSaleOfLongLines(benchmark::State& state) {
  QTemporaryDir folder;
  if (!demo::WriteDemoShop(folder.path()) || !AddSaleOfLongLines(folder.path())) {
    state.SkipWithError("cannot write the benchmark shop");
    return;
  }
  const QStringList arguments{
      QStringLiteral("--batch"),
      QStringLiteral("--pdf"),
      folder.filePath(QStringLiteral("out.pdf")),
      QStringLiteral("--app-dir"),
      folder.path(),
      QStringLiteral("SINCLAVE||N|N||||||||||||%1|A||4").arg(LongLinesSaleCode)};
  for (auto _ : state) {
    QProcess tool;
    tool.setStandardErrorFile(QProcess::nullDevice());
    tool.start(QStringLiteral(CAJORA_EXECUTABLE), arguments);
    if (!tool.waitForFinished(120000) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0) {
      state.SkipWithError("the print run failed");
      return;
    }
  }
}

BENCHMARK(PaintMegabyteCaption)->Unit(benchmark::kMillisecond);
BENCHMARK(PaintGridOfLongDescriptions)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintSaleOfLongLines)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
