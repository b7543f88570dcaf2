#include "support/TempShop.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct RunResult {
  int exitCode = -1;
  QString errors;
};

// The fields of a command line naming a Spanish sale by code, key mode 4.
QString saleFields(const QString& first, const QString& code = QStringLiteral("125")) {
  QStringList fields(20);
  fields[0] = first;
  fields[15] = code;
  fields[16] = QStringLiteral("A");
  fields[18] = QStringLiteral("4");
  return fields.join(QLatin1Char('|'));
}

RunResult runTool(const QStringList& arguments, const QByteArray& input = {}) {
  QProcess process;
  process.setProgram(QStringLiteral(CAJORA_EXECUTABLE));
  process.setArguments(arguments);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("WINDIR"));
  process.setProcessEnvironment(environment);
  process.start();
  process.write(input);
  process.closeWriteChannel();
  EXPECT_TRUE(process.waitForFinished(20000));
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
          QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

TEST(BatchRun, SinClaveRunsOnTheDemoShop) {
  testing_support::TempShop shop;
  const RunResult run = runTool({QStringLiteral("--batch"), QStringLiteral("--app-dir"),
                                 shop.folder(), saleFields(QStringLiteral("SINCLAVE"))});
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_FALSE(run.errors.contains(QStringLiteral("keypad")));
}

TEST(BatchRun, ThePasswordGateTakesThreeAttemptsFromStandardInput) {
  testing_support::TempShop shop;
  const QStringList arguments = {QStringLiteral("--batch"), QStringLiteral("--app-dir"),
                                 shop.folder(), saleFields(QString())};
  const RunResult refused = runTool(arguments, "1111\n2222\n3333\n1234\n");
  EXPECT_EQ(refused.exitCode, 3) << refused.errors.toStdString();
  EXPECT_EQ(refused.errors.count(QStringLiteral("Clave de administración INCORRECTA.")), 3);

  const RunResult passed = runTool(arguments, "1234\n");
  EXPECT_EQ(passed.exitCode, 0) << passed.errors.toStdString();

  const RunResult endOfInput = runTool(arguments, "");
  EXPECT_EQ(endOfInput.exitCode, 3);
}

TEST(BatchRun, AMissingStoreIsNamedWithExitCodeFour) {
  testing_support::TempShop shop;
  ASSERT_TRUE(QFile::remove(shop.path(QStringLiteral("work/profile.sqlite"))));
  const RunResult run = runTool({QStringLiteral("--batch"), QStringLiteral("--app-dir"),
                                 shop.folder(), saleFields(QStringLiteral("SINCLAVE"))});
  EXPECT_EQ(run.exitCode, 4);
  EXPECT_TRUE(run.errors.contains(QStringLiteral("profile.sqlite"))) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains(QStringLiteral("cnPerfil")));
}

TEST(BatchRun, BadCommandLines) {
  testing_support::TempShop shop;
  const RunResult unknown = runTool({QStringLiteral("--bogus"), QStringLiteral("x")});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_TRUE(unknown.errors.contains(QStringLiteral("--bogus")));

  // A profile name with a folder part is refused rather than read from elsewhere.
  QString fields = saleFields(QStringLiteral("SINCLAVE"));
  fields.replace(0, 9, QStringLiteral("SINCLAVE|../../etc/passwd"));
  const RunResult escape =
      runTool({QStringLiteral("--batch"), QStringLiteral("--app-dir"), shop.folder(), fields});
  EXPECT_EQ(escape.exitCode, 1) << escape.errors.toStdString();

  // A sale code that is no number is not looked up; the operator is told there is no such sale.
  const RunResult notANumber =
      runTool({QStringLiteral("--batch"), QStringLiteral("--app-dir"), shop.folder(),
               saleFields(QStringLiteral("SINCLAVE"), QStringLiteral("125 OR 1=1"))});
  EXPECT_EQ(notANumber.exitCode, 0);
  EXPECT_TRUE(notANumber.errors.contains(QStringLiteral("No existe el ticket indicado.")));
}
