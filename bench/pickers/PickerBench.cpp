// The client picker over a file of 10,000 clients: filling the list when it opens, and one step
// of the search that runs at every key the operator types.
#include "pickers/PickerController.h"
#include "pickers/PickerRowsModel.h"
#include "services/RunSettings.h"

#include "support/FakeDialogs.h"
#include "support/InvoiceFixture.h"

#include <QApplication>
#include <QTableView>

#include <benchmark/benchmark.h>

namespace {

constexpr int ClientCount = 10000;

QString TenThousandClients() {
  QString sql = QStringLiteral("-- store: data\n");
  for (int client = 1; client <= ClientCount; ++client) {
    sql += QStringLiteral("INSERT INTO Clientes (Cliente, Libre1, Libre2, Libre3, Libre4) VALUES "
                          "(%1, '6%2', 'Cliente número %1 S.L.', 'Calle del Puerto %1', "
                          "'28001 Madrid');\n")
               .arg(client)
               .arg(client * 7919 % 100000000, 8, 10, QChar(u'0'));
  }
  return sql;
}

pickers::PickerProperties ClientList() {
  pickers::PickerProperties properties;
  properties.tabla = QStringLiteral("Clientes");
  properties.titulo = QStringLiteral("Cliente");
  properties.columns = {{{QStringLiteral("Teléfono"), QStringLiteral("Libre1"), true, 3},
                         {QStringLiteral("Nombre"), QStringLiteral("Libre2"), true, 3},
                         {QStringLiteral("Dirección"), QStringLiteral("Libre3"), true, 3}}};
  return properties;
}

struct Shop {
  testing_support::InvoiceFixture stores;
  testing_support::FakeDialogs dialogs;
  services::RunSettings run;

  Shop() {
    run.clientSwitch37 = true; // the leading key column: the widest list
    stores.apply(TenThousandClients());
  }
  pickers::PickerContext context() {
    return {stores.store(), dialogs, run, stores.folder(), nullptr, {}};
  }
};

Shop& SharedShop() {
  static Shop shop;
  return shop;
}

// Opening the picker: the settings of the look, the query and the rows shown in the grid.
void FillClientPicker(benchmark::State& state) {
  Shop& shop = SharedShop();
  QTableView grid;
  for (auto _ : state) {
    pickers::PickerController picker(shop.context(), ClientList());
    pickers::PickerRowsModel model(picker);
    grid.setModel(&model);
    picker.formLoad();
    model.reload();
    if (picker.rows().size() != ClientCount) {
      state.SkipWithError("not every client was listed");
      break;
    }
    benchmark::DoNotOptimize(grid.model()->rowCount());
    grid.setModel(nullptr);
  }
}

// One key typed in the search box: the whole list narrowed again, from a first digit that keeps
// nearly every client to a name that keeps a handful.
void SearchStep(benchmark::State& state) {
  Shop& shop = SharedShop();
  pickers::PickerController picker(shop.context(), ClientList());
  pickers::PickerRowsModel model(picker);
  QTableView grid;
  grid.setModel(&model);
  picker.formLoad();
  picker.formActivate();
  picker.chooseSearchColumn(static_cast<int>(state.range(0)));
  const QStringList typed =
      state.range(0) == 1
          ? QStringList{QStringLiteral("6"), QStringLiteral("60")}
          : QStringList{QStringLiteral("Cliente número 12"), QStringLiteral("Cliente número 123")};
  qsizetype next = 0;
  for (auto _ : state) {
    picker.setSearchText(typed[next]);
    model.reload();
    next = (next + 1) % typed.size();
    benchmark::DoNotOptimize(grid.model()->rowCount());
  }
}

BENCHMARK(FillClientPicker)->Unit(benchmark::kMillisecond);
// Entry 1 is the telephone column, entry 2 the name.
BENCHMARK(SearchStep)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
