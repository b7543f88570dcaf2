// Numbering and signing one Portuguese cash sale on a shop whose series already holds 1,000
// documents and whose counter sits at 1 (so every number is found by the search for a free one).
// The signer's own run (process start to exit) is the shop's program and is not ours to speed up:
// each iteration runs the demo signer alone and then the whole step with it, and the counters give
// both means and what the step adds. The step with a signer that answers at once shows the same
// addition without the process noise, and one durable write of a sale row beside it shows how
// much of that is the store's own commit (the disk's sync, which any write of the document pays).
#include "fiscal/CashSaleStep.h"
#include "fiscal/ProcessSigner.h"
#include "services/SystemClock.h"
#include "services/store/BoundQuery.h"

#include "support/InvoiceFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <benchmark/benchmark.h>

namespace {

constexpr int StoredDocuments = 1000;
const QString TypicalSigningText = QStringLiteral(
    "2012-06-07;2012-06-07T08:09:10;VD A/1001;1234.50;"
    "vye37al7a/Ojc4uFkdni02jVuLr+GR25ppNfPAWKS/e5E7mBw28RGgLicZBdUqToAG1rOHQQCVrfj2ce6Eyk3zF5Saa"
    "ONZh3Ryo92BhTlT18ZxbOdtGMJuAbpSaRnC7p4IUxmP/j7ZJjVHtXBVIx07cBMNf0CKQcYojsB3keN34=");

class InstantSigner : public fiscal::Signer {
 public:
  std::expected<QString, QString> sign(const QString& signingText) override {
    return QString::number(qHash(signingText));
  }
};

// A shop with the stored series and the demo signer in its data folder.
class BenchShop {
 public:
  BenchShop() {
    QString sql = QStringLiteral("INSERT INTO Config (Grupo, Variable, Valor) "
                                 "VALUES ('CONTADORES', 'FACTURAS2', '1');\n");
    for (int number = 1; number <= StoredDocuments; ++number) {
      sql += QStringLiteral("INSERT INTO Facturas (Codigo, Serie, Fecha, CodigoDeFactura, RSAvd) "
                            "VALUES (%1, 'A', '2012-01-01', %1, 'SIG%1');\n")
                 .arg(number);
    }
    m_fixture.apply(sql);
    QProcess install;
    install.start(QStringLiteral(CAJORA_DEMO_SIGNER_DIR "/install-demo-signer.sh"),
                  {m_fixture.folder()});
    m_signerInstalled = install.waitForFinished(60'000) && install.exitCode() == 0;
  }

  bool signerInstalled() const { return m_signerInstalled; }
  QString folder() const { return m_fixture.folder(); }
  services::Store& store() { return m_fixture.store(); }

  // A new unnumbered sale, keyed after every other.
  qint64 addSale() {
    const qint64 key = ++m_lastKey;
    m_fixture.apply(QStringLiteral("INSERT INTO Facturas (Codigo, Serie, Fecha, Total) "
                                   "VALUES (%1, 'A', '2012-06-07', 1234.5);\n")
                        .arg(key));
    return key;
  }

 private:
  testing_support::InvoiceFixture m_fixture;
  bool m_signerInstalled = false;
  qint64 m_lastKey = 100'000;
};

fiscal::FiscalContext Context(BenchShop& shop, fiscal::Signer& signer,
                              const services::Clock& clock) {
  fiscal::NumberingSwitches switches;
  switches.portugueseMode = true;
  return {shop.store().principal(), signer, clock, switches, shop.folder()};
}

const services::Money Total = *services::Money::fromDouble(1234.5);

void StepWithInstantSigner(benchmark::State& state) {
  BenchShop shop;
  InstantSigner signer;
  services::SystemClock clock;
  const fiscal::FiscalContext context = Context(shop, signer, clock);
  for (auto _ : state) {
    state.PauseTiming();
    const qint64 key = shop.addSale();
    state.ResumeTiming();
    if (!fiscal::ConvertToCashSale(context, key, Total)) {
      state.SkipWithError("the sale was not converted");
      break;
    }
  }
}

// The signer alone, as the step starts it: the program directly, the text as its one argument.
bool RunSignerAlone(const QString& folder) {
  QProcess signer;
  signer.setProgram(QDir(folder).filePath(fiscal::ProcessSigner::ProgramName));
  signer.setArguments({TypicalSigningText});
  signer.setWorkingDirectory(folder);
  signer.setStandardOutputFile(QProcess::nullDevice());
  signer.setStandardErrorFile(QProcess::nullDevice());
  signer.start();
  return signer.waitForFinished(60'000) && signer.exitCode() == 0;
}

void StepWithDemoSigner(benchmark::State& state) {
  BenchShop shop;
  if (!shop.signerInstalled()) {
    state.SkipWithError("the demo signer could not be installed (openssl?)");
    return;
  }
  fiscal::ProcessSigner signer(shop.folder());
  services::SystemClock clock;
  const fiscal::FiscalContext context = Context(shop, signer, clock);
  const QString answer = QDir(shop.folder()).filePath(fiscal::ProcessSigner::AnswerFileName);
  double signerMs = 0;
  double stepMs = 0;
  qint64 rounds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const qint64 key = shop.addSale();
    state.ResumeTiming();
    QElapsedTimer timer;
    timer.start();
    const bool signedAlone = RunSignerAlone(shop.folder());
    signerMs += static_cast<double>(timer.nsecsElapsed()) / 1e6;
    state.PauseTiming();
    QFile::remove(answer);
    state.ResumeTiming();
    timer.restart();
    const auto document = fiscal::ConvertToCashSale(context, key, Total);
    stepMs += static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (!signedAlone || !document) {
      state.SkipWithError("the demo signer gave no signature");
      break;
    }
    ++rounds;
  }
  if (rounds > 0) {
    state.counters["signer_ms"] = signerMs / static_cast<double>(rounds);
    state.counters["step_ms"] = stepMs / static_cast<double>(rounds);
    state.counters["added_ms"] = (stepMs - signerMs) / static_cast<double>(rounds);
  }
}

// The floor under any step: one durable write of a sale row, as the document's own write is.
void StoreWriteAlone(benchmark::State& state) {
  BenchShop shop;
  const qint64 key = shop.addSale();
  qint64 round = 0;
  for (auto _ : state) {
    const auto written = services::RunBoundQuery(
        shop.store().principal(), QStringLiteral("UPDATE Facturas SET RSAvd = ? WHERE Codigo = ?"),
        {QString::number(++round), key});
    if (!written) {
      state.SkipWithError("the sale was not written");
      break;
    }
  }
}

BENCHMARK(StoreWriteAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(StepWithInstantSigner)->Unit(benchmark::kMillisecond);
BENCHMARK(StepWithDemoSigner)->Unit(benchmark::kMillisecond)->Iterations(60);

} // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
