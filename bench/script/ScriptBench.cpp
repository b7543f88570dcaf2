// Cost of one printing: add a layout file of 1,000 assignments, then read
// 500 element properties back as text. Target: under 2 ms median (Release).

#include "script/Engine.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

QString layoutFile(int assignments) {
  QStringList lines;
  lines << QStringLiteral("' generated layout") << QStringLiteral("Const MARGIN = 567")
        << QStringLiteral("Dim shop : shop = \"Ferreteria Lopez\"");
  for (int i = 0; i < assignments; ++i) {
    switch (i % 4) {
    case 0:
      lines << QStringLiteral("lbl_%1_Caption = shop & \" - \" & %1").arg(i);
      break;
    case 1:
      lines << QStringLiteral("lbl_%1_Top = MARGIN * 2 + %1").arg(i);
      break;
    case 2:
      lines << QStringLiteral("lbl_%1_Visible = (%1 Mod 3 = 0)").arg(i);
      break;
    default:
      lines << QStringLiteral("lbl_%1_Width = %1 / 4").arg(i);
      break;
    }
  }
  return lines.join(QStringLiteral("\r\n"));
}

QStringList namesToRead(int count) {
  static const char* const suffixes[] = {"Caption", "Top", "Visible", "Width"};
  QStringList names;
  for (int i = 0; i < count; ++i) {
    const int element = i * 2;
    names << QStringLiteral("lbl_%1_%2").arg(element).arg(QLatin1String(suffixes[element % 4]));
  }
  return names;
}

void addFileAndReadNames(benchmark::State& state) {
  const QString code = layoutFile(1000);
  const QStringList names = namesToRead(500);
  const QLocale locale(QLocale::Spanish, QLocale::Spain);
  for (auto _ : state) {
    script::Engine engine;
    engine.setLocale(locale);
    const auto added = engine.addCode(code);
    if (!added) {
      state.SkipWithError("layout file failed");
      break;
    }
    qsizetype total = 0;
    for (const QString& name : names) {
      total += engine.evaluate(name)->toText(locale).size();
    }
    benchmark::DoNotOptimize(total);
  }
}

BENCHMARK(addFileAndReadNames)->Unit(benchmark::kMillisecond);

} // namespace
