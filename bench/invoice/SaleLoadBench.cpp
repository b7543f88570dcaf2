// Loading one sale from an open store into the invoice page: the whole load (settings, header,
// lines, columns, displays) for a small ticket and a long one.
#include "invoice/load/SaleLoader.h"
#include "invoice/page/DesignPage.h"

#include "support/FakeDialogs.h"
#include "support/InvoiceFixture.h"

#include <QCoreApplication>
#include <QLocale>

#include <benchmark/benchmark.h>

namespace {

QString SaleWithLines(int lineCount) {
  QString sql = QStringLiteral(
      "INSERT INTO Usuarios (Codigo, Nombre) VALUES ('V1', 'Ana');\n"
      "INSERT INTO Config (Grupo, Variable, Valor) VALUES "
      "('PERSONALIZACIÓN GENERAL', 'DESGLOSE IMP A4/A5', 'S');\n"
      "INSERT INTO Config (Grupo, Variable, Valor) VALUES "
      "('PERSONALIZACIÓN GENERAL', 'PRECIOS IVA INCLUIDO', 'S');\n"
      "INSERT INTO Facturas (Codigo, Serie, Fecha, hora, Vendedor, Total, Abonado, CuotaIva, "
      "Iva1, Base1, CuotaIva1, Cliente1, Cliente2) VALUES (1, 'A', '2024-03-15', '10:20:30', "
      "'V1', 1210, 1300, 210, 21, 1000, 210, '944000000', 'Jon');\n");
  for (int line = 1; line <= lineCount; ++line) {
    sql += QStringLiteral("INSERT INTO FacturasLin (CodigoFactura, Serie, Linea, Unidades, "
                          "CodigoProducto, Producto, Subtotal, IvaAplicado) VALUES "
                          "(1, 'A', %1, 2, 'ART%1', 'Artículo número %1', 12.3456, 21);\n")
               .arg(line);
  }
  return sql;
}

void LoadSale(benchmark::State& state) {
  testing_support::InvoiceFixture fixture;
  fixture.apply(SaleWithLines(static_cast<int>(state.range(0))));
  testing_support::FakeDialogs dialogs;
  services::RunSettings run;
  run.keyMode = QStringLiteral("4");
  run.saleCode = QStringLiteral("1");
  const invoice::SaleLoader loader(fixture.store(), dialogs, run, fixture.folder(),
                                   services::RegionalSettings(QLocale(QLocale::Spanish)));
  const invoice::PageModel design = invoice::CreateDesignPage();
  invoice::Sale sale;
  for (auto _ : state) {
    invoice::PageModel page = design;
    const auto loaded = loader.load(page, sale);
    if (!loaded) {
      state.SkipWithError("the sale did not load");
      break;
    }
    benchmark::DoNotOptimize(page.grid().lines.rowCount());
  }
}

BENCHMARK(LoadSale)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
