// Folders, pipes and devices where the tool expects a file, in whole batch runs: each is refused
// for what it is, with the run's exit code, and is left as it was.
#include "support/TempShop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

enum class Kind { Folder, Fifo, Device };

struct KindCase {
  Kind kind;
  const char* told;
};

const KindCase Kinds[] = {{Kind::Folder, "es una carpeta"},
                          {Kind::Fifo, "es una tubería (FIFO)"},
                          {Kind::Device, "es un dispositivo"}};

// False when this kind cannot be made here (a device needs root); the row is then left out.
bool Make(Kind kind, const QString& path) {
  QFile::remove(path);
  const QByteArray name = QFile::encodeName(path);
  switch (kind) {
  case Kind::Folder:
    return QDir().mkdir(path);
  case Kind::Fifo:
    return ::mkfifo(name.constData(), 0600) == 0;
  case Kind::Device:
    // A null device of its own, so a fault cannot replace the system's.
    return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  }
  return false;
}

bool StillThere(Kind kind, const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
    return false;
  }
  switch (kind) {
  case Kind::Folder:
    return S_ISDIR(info.st_mode);
  case Kind::Fifo:
    return S_ISFIFO(info.st_mode);
  case Kind::Device:
    return S_ISCHR(info.st_mode);
  }
  return false;
}

struct RunResult {
  int exitCode = -1;
  QString errors;
};

RunResult RunTool(const testing_support::TempShop& shop, const QStringList& options) {
  QStringList fields(20);
  fields[0] = QStringLiteral("SINCLAVE");
  fields[15] = QStringLiteral("125");
  fields[16] = QStringLiteral("A");
  fields[18] = QStringLiteral("4");
  QProcess process;
  process.start(QStringLiteral(CAJORA_EXECUTABLE),
                QStringList{QStringLiteral("--batch"), QStringLiteral("--app-dir"), shop.folder(),
                            QStringLiteral("--answers"), QStringLiteral("Si")}
                    << options << fields.join(QLatin1Char('|')));
  process.closeWriteChannel();
  if (!process.waitForFinished(20000)) {
    process.kill();
    process.waitForFinished();
    return {-3, QStringLiteral("the run hung")};
  }
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
          QString::fromUtf8(process.readAllStandardError())};
}

QString Printed(testing_support::TempShop& shop) {
  QSqlQuery query(shop.store().principal().database());
  return query.exec(QStringLiteral("SELECT Impresa FROM Facturas WHERE Codigo = 125")) &&
                 query.next()
             ? query.value(0).toString()
             : QStringLiteral("<none>");
}

} // namespace

TEST(NonRegularFiles, OutputsAreRefusedMarkNothingAndStayAsTheyWere) {
  for (const KindCase& k : Kinds) {
    for (const char* option : {"--pdf", "--page-json"}) {
      testing_support::TempShop shop;
      const QString target = shop.path(QStringLiteral("out"));
      if (!Make(k.kind, target)) {
        continue;
      }
      const RunResult run = RunTool(shop, {QLatin1String(option), target});
      EXPECT_EQ(run.exitCode, 1) << option << " " << k.told << "\n" << run.errors.toStdString();
      EXPECT_TRUE(run.errors.contains(QString::fromUtf8(k.told)) && run.errors.contains(target))
          << option << "\n"
          << run.errors.toStdString();
      EXPECT_TRUE(StillThere(k.kind, target)) << option << " " << k.told;
      if (QLatin1String(option) == QLatin1String("--pdf")) {
        EXPECT_EQ(Printed(shop), QStringLiteral("N")) << k.told;
      }
    }
  }
}

TEST(NonRegularFiles, APdfIntoAMissingFolderSaysSo) {
  testing_support::TempShop shop;
  const QString target = shop.path(QStringLiteral("no-such-folder/out.pdf"));
  const RunResult run = RunTool(shop, {QStringLiteral("--pdf"), target});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.errors.contains(shop.path(QStringLiteral("no-such-folder")) +
                                  QStringLiteral(" no existe")))
      << run.errors.toStdString();
  EXPECT_EQ(Printed(shop), QStringLiteral("N"));
}

// The store and its settings file are named for what stands in their place; either way the store
// cannot be reached, which is exit code 4.
TEST(NonRegularFiles, StoreFilesAreNamedForWhatTheyAre) {
  for (const char* file : {"qbx.sqlite", "LX7S5QXLs.OCX"}) {
    for (const KindCase& k : Kinds) {
      // A folder of the settings file's name is no settings file: the shop simply has none.
      if (QLatin1String(file) == QLatin1String("LX7S5QXLs.OCX") && k.kind == Kind::Folder) {
        continue;
      }
      testing_support::TempShop shop;
      const QString path = shop.path(QLatin1String(file));
      if (!Make(k.kind, path)) {
        continue;
      }
      const RunResult run = RunTool(shop, {});
      EXPECT_EQ(run.exitCode, 4) << file << " " << k.told << "\n" << run.errors.toStdString();
      EXPECT_TRUE(run.errors.contains(path)) << run.errors.toStdString();
      EXPECT_TRUE(run.errors.contains(QString::fromUtf8(k.told))) << run.errors.toStdString();
      EXPECT_FALSE(run.errors.contains(QStringLiteral("no existe"))) << run.errors.toStdString();
    }
  }
}
