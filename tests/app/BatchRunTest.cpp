/*
 * Runs the built executable as a child process in batch mode on a temporary demo shop. Each test
 * checks the exit code, the lines on standard error, and changes to the shop's stores. The codes
 * seen are 0 for a printed run, 1 when nothing is printed, 2 for a bad command line, 3 when the
 * password gate refuses, and 4 for store faults. runTool adds a private PDF to a batch run that
 * names none, removes WINDIR, feeds standard input and waits up to twenty seconds. Further tests
 * cover concurrent runs, a SQL Server listener that never answers, and Qt and library output on
 * standard error.
 */
#include "support/TempShop.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

// Holds the child's exit code, or -2 when it did not exit normally, together with everything it
// wrote to standard error.
struct RunResult {
  int exitCode = -1;
  QString errors;
};

// The fields of a command line naming a Spanish sale by code, key mode 4.
QString saleFields(const QString& first, const QString& code = QStringLiteral("125")) {
  // Builds twenty empty fields and sets 0 to first, 15 to the sale code, 16 to A and 18 to 4, so
  // the join holds 19 pipes.
  QStringList fields(20);
  fields[0] = first;
  fields[15] = code;
  fields[16] = QStringLiteral("A");
  fields[18] = QStringLiteral("4");
  return fields.join(QLatin1Char('|'));
}

// A batch run that prints goes into a PDF of its own unless the test names one: a test must never
// send a job to a real printer of the machine it runs on (nor to the queue another test watches).
QStringList withOwnPdf(QStringList arguments) {
  // Both are static, so every run in this test binary shares one folder and gets a fresh name:
  // run1.pdf, run2.pdf and so on.
  static const QTemporaryDir folder;
  static int runs = 0;
  // The option is inserted before the last argument so the fields string stays last: {--batch, f}
  // becomes {--batch, --pdf, <folder>/run1.pdf, f}.
  if (arguments.contains(QStringLiteral("--batch")) &&
      !arguments.contains(QStringLiteral("--pdf")) && !arguments.isEmpty()) {
    arguments.insert(arguments.size() - 1, QStringLiteral("--pdf"));
    arguments.insert(arguments.size() - 1,
                     folder.filePath(QStringLiteral("run%1.pdf").arg(++runs)));
  }
  return arguments;
}

RunResult runTool(const QStringList& arguments, const QByteArray& input = {},
                  const QString& loggingRules = {}) {
  QProcess process;
  process.setProgram(QStringLiteral(CAJORA_EXECUTABLE));
  process.setArguments(withOwnPdf(arguments));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // WINDIR is dropped from the child's environment so that the host's value cannot reach the run.
  environment.remove(QStringLiteral("WINDIR"));
  if (!loggingRules.isEmpty()) {
    // QT_LOGGING_RULES switches on Qt's own logging categories in the child, for example
    // qt.*.debug=true.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), loggingRules);
  }
  process.setProcessEnvironment(environment);
  process.start();
  // The input is written and the channel closed before waiting, so a child that reads standard
  // input meets its end after the given lines.
  process.write(input);
  process.closeWriteChannel();
  EXPECT_TRUE(process.waitForFinished(20000));
  // A child that did not exit normally reports -2, which matches no expected code.
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
          QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

// SINCLAVE in the first field lets the run through without a keypad prompt, so no keypad line may
// appear.
TEST(BatchRun, SinClaveRunsOnTheDemoShop) {
  testing_support::TempShop shop;
  const RunResult run = runTool({QStringLiteral("--batch"), QStringLiteral("--app-dir"),
                                 shop.folder(), saleFields(QStringLiteral("SINCLAVE"))});
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_FALSE(run.errors.contains(QStringLiteral("keypad")));
}

TEST(BatchRun, TicketPressesTheTicketButtonInsteadOfPrinting) {
  testing_support::TempShop shop;
  // Reads the sale's Impresa mark, or "no sale" when the row is gone, so either failure shows
  // clearly.
  const auto printedMark = [&shop] {
    QSqlQuery query(shop.store().principal().database());
    query.exec(QStringLiteral("SELECT Impresa FROM Facturas WHERE Codigo=125"));
    return query.next() ? query.value(0).toString() : QStringLiteral("no sale");
  };
  ASSERT_NE(printedMark(), QStringLiteral("S"));
  const QString pdf = shop.path(QStringLiteral("ticket.pdf"));
  const RunResult run =
      runTool({QStringLiteral("--batch"), QStringLiteral("--ticket"), QStringLiteral("--pdf"), pdf,
               QStringLiteral("--app-dir"), shop.folder(), saleFields(QStringLiteral("SINCLAVE"))});
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_FALSE(QFile::exists(pdf)); // handed back to the point-of-sale program, not printed here
  // The sale is marked printed even though no PDF was written.
  EXPECT_EQ(printedMark(), QStringLiteral("S"));
}

TEST(BatchRun, TicketWhileBrowsingStepsBackButNotBeforeTheFirstVersion) {
  testing_support::TempShop shop;
  // The same sale, 135, is run with field 4 set to 2 and then to 1: version 2 ends with 0 and
  // version 1 ends with 1.
  for (const auto& [version, exitCode] : {std::pair{"2", 0}, std::pair{"1", 1}}) {
    QStringList fields =
        saleFields(QStringLiteral("SINCLAVE"), QStringLiteral("135")).split(QLatin1Char('|'));
    // The fields are split back into a list so that fields 4 and 5 can be set on top of the sale
    // fields.
    fields[4] = QLatin1String(version);
    fields[5] = QStringLiteral("S");
    const RunResult run =
        runTool({QStringLiteral("--batch"), QStringLiteral("--ticket"), QStringLiteral("--app-dir"),
                 shop.folder(), fields.join(QLatin1Char('|'))});
    EXPECT_EQ(run.exitCode, exitCode) << version << run.errors.toStdString();
  }
}

// An empty first field makes the run ask for a password on standard input.
TEST(BatchRun, ThePasswordGateTakesThreeAttemptsFromStandardInput) {
  testing_support::TempShop shop;
  const QStringList arguments = {QStringLiteral("--batch"), QStringLiteral("--app-dir"),
                                 shop.folder(), saleFields(QString())};
  // Three wrong lines give three refusal messages and exit 3; the fourth line, 1234, comes too
  // late to count.
  const RunResult refused = runTool(arguments, "1111\n2222\n3333\n1234\n");
  EXPECT_EQ(refused.exitCode, 3) << refused.errors.toStdString();
  EXPECT_EQ(refused.errors.count(QStringLiteral("Clave de administración INCORRECTA.")), 3);

  // 1234 is accepted at the first attempt.
  const RunResult passed = runTool(arguments, "1234\n");
  EXPECT_EQ(passed.exitCode, 0) << passed.errors.toStdString();

  // End of input before any line also ends with 3 rather than waiting.
  const RunResult endOfInput = runTool(arguments, "");
  EXPECT_EQ(endOfInput.exitCode, 3);
}

TEST(BatchRun, AMissingStoreIsNamedWithExitCodeFour) {
  testing_support::TempShop shop;
  // Without the profile store the run exits with 4, and its message must name both the file and
  // cnPerfil.
  ASSERT_TRUE(QFile::remove(shop.path(QStringLiteral("work/profile.sqlite"))));
  const RunResult run = runTool({QStringLiteral("--batch"), QStringLiteral("--app-dir"),
                                 shop.folder(), saleFields(QStringLiteral("SINCLAVE"))});
  EXPECT_EQ(run.exitCode, 4);
  EXPECT_TRUE(run.errors.contains(QStringLiteral("profile.sqlite"))) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains(QStringLiteral("cnPerfil")));
}

TEST(BatchRun, BadCommandLines) {
  testing_support::TempShop shop;
  // An unknown option ends with 2, and the message names the option.
  const RunResult unknown = runTool({QStringLiteral("--bogus"), QStringLiteral("x")});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_TRUE(unknown.errors.contains(QStringLiteral("--bogus")));

  // A profile name with a folder part is refused rather than read from elsewhere.
  QString fields = saleFields(QStringLiteral("SINCLAVE"));
  // Replaces the nine characters "SINCLAVE|", so field 1, which was empty, becomes
  // ../../etc/passwd and the count stays at 20.
  fields.replace(0, 9, QStringLiteral("SINCLAVE|../../etc/passwd"));
  const RunResult escape =
      runTool({QStringLiteral("--batch"), QStringLiteral("--app-dir"), shop.folder(), fields});
  EXPECT_EQ(escape.exitCode, 1) << escape.errors.toStdString();

  // A sale code that is no number is not looked up; the operator is told there is no such sale.
  const RunResult notANumber =
      runTool({QStringLiteral("--batch"), QStringLiteral("--app-dir"), shop.folder(),
               saleFields(QStringLiteral("SINCLAVE"), QStringLiteral("125 OR 1=1"))});
  // The run exits with 1 and gives the no-such-sale message, not a store error.
  EXPECT_EQ(notANumber.exitCode, 1);
  EXPECT_TRUE(notANumber.errors.contains(QStringLiteral("No existe el ticket indicado.")));
}

TEST(BatchRun, ARunThatPrintsNothingEndsWithOneAndSaysWhy) {
  // Each case starts from a fresh shop and may run one statement on its main store. It then
  // overrides fields by index and expects an exit code, a message, and a PDF only when the code is
  // 0. The first case's empty message matches any output.
  const struct {
    const char* name;
    const char* storeChange; // on the shop's main store before the run
    std::vector<std::pair<int, const char*>> fields;
    int exitCode;
    const char* told;
  } cases[] = {
      {"printed", "", {}, 0, ""},
      {"portuguese sale without its final client",
       "UPDATE Facturas SET Fecha='2012-05-01', Cliente1='' WHERE Codigo=128",
       {{2, "S"}, {15, "128"}, {16, "FS"}},
       1,
       "Não se pode imprimir A4/A5 sem indicar os dados do cliente final."},
      {"unsigned TicketBAI sale, provisional copy declined",
       "",
       {{57, "S"}},
       1,
       "No se puede imprimir venta no firmada."},
      {"a key mode that loads no sale", "", {{18, "2"}}, 1, "No hay ninguna venta que imprimir."},
      {"the same in Portuguese",
       "",
       {{2, "S"}, {18, "2"}},
       1,
       "Não há nenhuma venda para imprimir."},
      {"an amount beyond the currency range",
       "UPDATE Facturas SET Total=1e15 WHERE Codigo=125",
       {},
       1,
       "columna Total: 1000000000000000"},
  };
  for (const auto& c : cases) {
    testing_support::TempShop shop;
    // An empty statement skips the store change.
    if (*c.storeChange != '\0') {
      QSqlQuery change(shop.store().principal().database());
      ASSERT_TRUE(change.exec(QLatin1String(c.storeChange))) << c.name;
    }
    QStringList fields = saleFields(QStringLiteral("SINCLAVE")).split(QLatin1Char('|'));
    // The list is padded to 60 fields so that indices up to 57 can be set; saleFields gives only
    // 20.
    while (fields.size() < 60) {
      fields.append(QString());
    }
    for (const auto& [index, value] : c.fields) {
      fields[index] = QString::fromUtf8(value);
    }
    const QString pdf = shop.path(QStringLiteral("out.pdf"));
    const RunResult run =
        runTool({QStringLiteral("--batch"), QStringLiteral("--app-dir"), shop.folder(),
                 QStringLiteral("--pdf"), pdf, fields.join(QLatin1Char('|'))});
    EXPECT_EQ(run.exitCode, c.exitCode) << c.name << "\n" << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.told))) << c.name << "\n"
                                                                << run.errors.toStdString();
    // No case may fail with the not-a-number message, whatever else it reports.
    EXPECT_FALSE(run.errors.contains(QStringLiteral("no es un número"))) << c.name;
    // A PDF exists exactly when the run ended with 0.
    EXPECT_EQ(QFile::exists(pdf), c.exitCode == 0) << c.name;
  }
}

namespace {

// Every settings row of the shop's main and profile stores, sorted: "store|group|variable|value".
QStringList SettingsRows(testing_support::TempShop& shop) {
  QStringList rows;
  // Each row is tagged with its store name, and all rows are sorted, so two shops compare equal
  // whatever order the rows were added in.
  const std::pair<const char*, services::StoreConnection> stores[] = {
      {"qbx", shop.store().principal()}, {"profile", shop.store().profile()}};
  for (const auto& [name, connection] : stores) {
    QSqlQuery query(connection.database());
    EXPECT_TRUE(query.exec(QStringLiteral("SELECT Grupo, Variable, Valor FROM Config")));
    while (query.next()) {
      rows << QStringList{QLatin1String(name), query.value(0).toString(), query.value(1).toString(),
                          query.value(2).toString()}
                  .join(QLatin1Char('|'));
    }
  }
  rows.sort();
  return rows;
}

} // namespace

// A single run on a fresh shop gives the reference rows. Two runs started together on another
// fresh shop must leave exactly the same rows, so a setting added by both would show up twice.
TEST(BatchRun, TwoTerminalsStartingTogetherOnANewShopAddEachSettingOnce) {
  const auto start = [](QProcess& process, const testing_support::TempShop& shop,
                        const QString& pdf) {
    process.start(QStringLiteral(CAJORA_EXECUTABLE),
                  {QStringLiteral("--batch"), QStringLiteral("--app-dir"), shop.folder(),
                   QStringLiteral("--pdf"), shop.path(pdf),
                   saleFields(QStringLiteral("SINCLAVE"))});
    process.closeWriteChannel();
  };
  testing_support::TempShop alone;
  QProcess single;
  start(single, alone, QStringLiteral("single.pdf"));
  ASSERT_TRUE(single.waitForFinished(20000));
  ASSERT_EQ(single.exitCode(), 0) << single.readAllStandardError().toStdString();
  const QStringList expected = SettingsRows(alone);
  ASSERT_GT(expected.size(), 20); // the run added the rows it reads

  testing_support::TempShop shared;
  QProcess first;
  QProcess second;
  start(first, shared, QStringLiteral("first.pdf"));
  // Both runs start before either is waited on, so they work on the same folder at the same time.
  start(second, shared, QStringLiteral("second.pdf"));
  ASSERT_TRUE(first.waitForFinished(20000));
  ASSERT_TRUE(second.waitForFinished(20000));
  EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
  EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
  EXPECT_EQ(SettingsRows(shared), expected);
}

namespace {

// A SQL Server that accepts connections and never answers; everything it receives is kept.
constexpr const char* SilentServer = R"(
import socket, sys, threading
listener = socket.socket()
listener.bind(("127.0.0.1", 0))
listener.listen(8)
print(listener.getsockname()[1], flush=True)
def keep(connection):
    while True:
        data = connection.recv(65536)
        if not data:
            return
        sys.stdout.buffer.write(data.hex().encode() + b"\n")
        sys.stdout.flush()
while True:
    connection, _ = listener.accept()
    threading.Thread(target=keep, args=(connection,), daemon=True).start()
)";

} // namespace

// The run must give up on the silent listener within 6 seconds and exit with 4. It must not send
// the password over the wire, as bytes or as UTF-16, or print it, and its error must name the
// server address.
TEST(BatchRun, ASqlServerThatNeverAnswersEndsTheRunQuicklyWithoutThePassword) {
  QProcess server;
  server.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(SilentServer)});
  // The listener is a python3 script, so the test cannot run without python3.
  ASSERT_TRUE(server.waitForStarted(5000)) << "python3 is needed for this test";
  ASSERT_TRUE(server.waitForReadyRead(5000));
  // The script's first output line is the port the system gave its socket.
  const QByteArray port = server.readLine().trimmed();
  ASSERT_FALSE(port.isEmpty());

  QTemporaryDir shop;
  const QByteArray password = "Xq7-secreto";
  // The file holds three CRLF lines: address and port, then SQL, then the password.
  QFile settingsFile(shop.filePath(QStringLiteral("LX7S5QXLs.OCX")));
  ASSERT_TRUE(settingsFile.open(QIODevice::WriteOnly));
  settingsFile.write("127.0.0.1," + port + "\r\nSQL\r\n" + password + "\r\n");
  settingsFile.close();

  QElapsedTimer timer;
  timer.start();
  const RunResult run = runTool(
      {QStringLiteral("--batch"), QStringLiteral("--app-dir"), shop.path(), saleFields(QString())});
  const qint64 elapsed = timer.elapsed();
  server.kill();
  server.waitForFinished();
  // Each received chunk was printed as one hex line, so removing the newlines and decoding gives
  // the raw bytes in order.
  const QByteArray received = QByteArray::fromHex(server.readAllStandardOutput().replace('\n', ""));

  EXPECT_EQ(run.exitCode, 4) << run.errors.toStdString();
  // Six seconds is the bound on the whole run, measured from start to finish.
  EXPECT_LT(elapsed, 6000);
  std::printf("silent server: run ended after %lld ms\n", static_cast<long long>(elapsed));
  EXPECT_FALSE(received.isEmpty()) << "the tool never reached the listener";
  EXPECT_FALSE(received.contains(password));
  const QString passwordText = QString::fromLatin1(password);
  // The same password as UTF-16 code units in the host's byte order, two bytes per character.
  EXPECT_FALSE(received.contains(
      QByteArray(reinterpret_cast<const char*>(passwordText.utf16()), passwordText.size() * 2)));
  EXPECT_FALSE(run.errors.contains(QString::fromLatin1(password)));
  EXPECT_TRUE(run.errors.contains(QStringLiteral("127.0.0.1,") + QString::fromLatin1(port)))
      << run.errors.toStdString();
}

// qt.*.debug=true makes Qt write its own debug output in the child.
TEST(BatchRun, QtsOwnMessagesComeAsBatchLines) {
  testing_support::TempShop shop;
  // Qt's debug output stands for any warning of its own: it must reach standard error as lines.
  const RunResult run = runTool({QStringLiteral("--batch"), QStringLiteral("--app-dir"),
                                 shop.folder(), saleFields(QStringLiteral("SINCLAVE"))},
                                {}, QStringLiteral("qt.*.debug=true"));
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  // Each line must carry at least two ' | ' separators, and at least one must begin with 'debug |
  // Qt | '.
  const QStringList lines = run.errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& line) {
    return line.startsWith(QStringLiteral("debug | Qt | "));
  })) << run.errors.toStdString();
  for (const QString& line : lines) {
    EXPECT_GE(line.count(QStringLiteral(" | ")), 2) << line.toStdString();
  }
}

// libpng reports a damaged picture on standard error by itself; a batch caller still reads only
// "kind | title | text" lines.
TEST(BatchRun, WhatLibrariesWriteToStandardErrorComesAsBatchLines) {
  testing_support::TempShop shop;
  // A PNG whose image data fails its checksum (the four bytes before the closing chunk).
  QByteArray damaged;
  QBuffer buffer(&damaged);
  ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(&buffer, "PNG"));
  // A PNG ends with the 12-byte IEND chunk, so the byte 13 from the end is the last checksum byte
  // of the chunk before it; XOR with 0x55 breaks that checksum.
  damaged[damaged.size() - 13] = static_cast<char>(damaged.at(damaged.size() - 13) ^ 0x55);
  const QString logo = shop.path(QStringLiteral("logo.png"));
  QFile file(logo);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(damaged);
  file.close();
  // The damaged file is stored as the A4 logo in the profile store's Config, so the print loads
  // it.
  QSqlQuery setting(shop.store().profile().database());
  ASSERT_TRUE(setting.prepare(QStringLiteral("INSERT INTO Config (Grupo, Variable, Valor) VALUES "
                                             "('PERSONALIZACIÓN GENERAL', 'IMPRESORA DRIVER LOGO "
                                             "A4', ?)")));
  setting.addBindValue(logo);
  ASSERT_TRUE(setting.exec());

  const RunResult run =
      runTool({QStringLiteral("--batch"), QStringLiteral("--app-dir"), shop.folder(),
               QStringLiteral("--pdf"), shop.path(QStringLiteral("out.pdf")),
               saleFields(QStringLiteral("SINCLAVE"))});
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains(QStringLiteral("libpng"))) << run.errors.toStdString();
  // Each line must start with a lowercase kind, a title without pipes, and a separator.
  const QRegularExpression format(QStringLiteral("^[a-z]+ \\| [^|]* \\| "));
  for (const QString& line : run.errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    EXPECT_TRUE(format.match(line).hasMatch()) << line.toStdString();
  }
}
