// The demo as a new user meets it: cajora-demo writes the shop, and every sale it lists runs in a
// batch run exactly as the demo set-up runs it, ending with exit 0 and showing what the listing
// says it shows, with no message or question to the operator and no layout-file mistake on the
// way.
#include "DemoSaleRuns.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ProcessRun {
  int exitCode = -1;
  QString output;
  QString errors;
};

ProcessRun Execute(const QString& program, const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  process.closeWriteChannel();
  process.waitForFinished(300000);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
          QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

QString Tool(const QString& name) {
  return QStandardPaths::findExecutable(name,
                                        {QStringLiteral("/usr/bin"), QStringLiteral("/usr/sbin")});
}

// The lines a batch run writes for a message or a question to the operator.
QStringList OperatorLines(const QString& errors) {
  QStringList told;
  for (const QString& line : errors.split(QLatin1Char('\n'))) {
    for (const char* kind :
         {"critical |", "information |", "question |", "exclamation |", "message |"}) {
      if (line.startsWith(QLatin1String(kind))) {
        told.append(line);
      }
    }
  }
  return told;
}

TEST(DemoSales, EveryListedSaleRunsToTheEndAndShowsWhatTheListingSays) {
  for (const char* tool : {"pdftotext", "qrencode"}) {
    if (Tool(QLatin1String(tool)).isEmpty()) {
      ASSERT_NE(qEnvironmentVariableIntValue("CAJORA_REQUIRE_PRINTING"), 1)
          << tool << " is missing";
      GTEST_SKIP() << tool << " (Debian poppler-utils, qrencode) is needed";
    }
  }
  QTemporaryDir shop;
  const ProcessRun written = Execute(QStringLiteral(CAJORA_DEMO_EXECUTABLE), {shop.path()});
  ASSERT_EQ(written.exitCode, 0) << written.errors.toStdString();
  EXPECT_TRUE(written.errors.isEmpty()) << written.errors.toStdString();

  for (const demo::DemoSaleRun& sale : demo::DemoSaleRuns()) {
    SCOPED_TRACE(sale.name.toStdString());
    // The listing shows each sale with the command line to run it.
    EXPECT_TRUE(written.output.contains(sale.shows));
    EXPECT_TRUE(written.output.contains(QLatin1Char('\'') + sale.fields + QLatin1Char('\'')));

    const QString output = shop.filePath(
        sale.name + (sale.printsSheet ? QStringLiteral(".pdf") : QStringLiteral(".json")));
    const ProcessRun run =
        Execute(QStringLiteral(CAJORA_EXECUTABLE),
                {QStringLiteral("--batch"), QStringLiteral("--app-dir"), shop.path(),
                 sale.printsSheet ? QStringLiteral("--pdf") : QStringLiteral("--page-json"), output,
                 sale.fields});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(OperatorLines(run.errors), QStringList());
    // A mistake in one of the shop's layout files is reported here, by the file's name.
    EXPECT_FALSE(run.errors.contains(QStringLiteral("A4A5personalizada")))
        << run.errors.toStdString();

    QString shown;
    if (sale.printsSheet) {
      shown = Execute(Tool(QStringLiteral("pdftotext")), {output, QStringLiteral("-")}).output;
    } else {
      QFile page(output);
      ASSERT_TRUE(page.open(QIODevice::ReadOnly));
      shown = QString::fromUtf8(page.readAll());
    }
    EXPECT_TRUE(shown.contains(sale.proof)) << sale.proof.toStdString();
  }
}

} // namespace
