// Whole batch runs of the tool on demo shops, printing to PDF (and once through a real CUPS
// queue), checked with poppler's pdftotext and pdfinfo as a reader of the paper would.
#include "DemoShop.h"
#include "invoice/output/CupsQueue.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>

namespace {

struct RunResult {
  int exitCode = -1;
  QString errors;
};

// The POS command line: fields by number, the rest empty.
QString Fields(const std::map<int, QString>& values) {
  const int last = values.empty() ? 0 : values.rbegin()->first;
  QStringList fields;
  for (int index = 0; index <= last; ++index) {
    const auto found = values.find(index);
    fields.append(found == values.end() ? QString() : found->second);
  }
  return fields.join(QLatin1Char('|'));
}

// A Spanish sale by code and series, key mode 4, without the password gate.
std::map<int, QString> SaleFields(int code, const QString& series = QStringLiteral("A")) {
  return {{0, QStringLiteral("SINCLAVE")},
          {2, QStringLiteral("N")},
          {3, QStringLiteral("N")},
          {15, QString::number(code)},
          {16, series},
          {18, QStringLiteral("4")}};
}

QString Tool(const QString& name) {
  return QStandardPaths::findExecutable(name,
                                        {QStringLiteral("/usr/bin"), QStringLiteral("/usr/sbin")});
}

QString Output(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The test command sets this so a machine without the printing tools fails instead of skipping.
bool PrintingToolsRequired() {
  return qEnvironmentVariableIntValue("CAJORA_REQUIRE_PRINTING") == 1;
}

class PrintToPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    if (Tool(QStringLiteral("pdftotext")).isEmpty() || Tool(QStringLiteral("pdfinfo")).isEmpty()) {
      ASSERT_FALSE(PrintingToolsRequired()) << "pdftotext and pdfinfo (poppler-utils) are missing";
      GTEST_SKIP() << "pdftotext and pdfinfo (Debian poppler-utils) are needed";
    }
    ASSERT_TRUE(demo::WriteDemoShop(shop.path()));
    pdf = shop.filePath(QStringLiteral("out.pdf"));
    // Every case chooses its paper; the demo shop prints A4 unless told.
    setSetting(QStringLiteral("IMPRIMIR EN A4"), QString());
  }

  QSqlDatabase store(const QString& file) {
    const QString name = QStringLiteral("e2e-") + file;
    QSqlDatabase db = QSqlDatabase::contains(name)
                          ? QSqlDatabase::database(name)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(shop.filePath(file));
    EXPECT_TRUE(db.open());
    return db;
  }

  void exec(const QString& file, const QString& statement, const QVariantList& values = {}) {
    QSqlQuery query(store(file));
    ASSERT_TRUE(query.prepare(statement)) << statement.toStdString();
    for (const QVariant& value : values) {
      query.addBindValue(value);
    }
    ASSERT_TRUE(query.exec()) << statement.toStdString();
  }

  QString value(const QString& file, const QString& statement, const QVariantList& values = {}) {
    QSqlQuery query(store(file));
    query.prepare(statement);
    for (const QVariant& bound : values) {
      query.addBindValue(bound);
    }
    return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("<none>");
  }

  // A setting of the shop's main store ("profile": the terminal's).
  void setSetting(const QString& variable, const QString& text, bool profile = false) {
    const QString file =
        profile ? QStringLiteral("work/profile.sqlite") : QStringLiteral("qbx.sqlite");
    exec(file, QStringLiteral("DELETE FROM Config WHERE Grupo=? AND Variable=?"),
         {QStringLiteral("PERSONALIZACIÓN GENERAL"), variable});
    exec(file, QStringLiteral("INSERT INTO Config (Grupo, Variable, Valor) VALUES (?, ?, ?)"),
         {QStringLiteral("PERSONALIZACIÓN GENERAL"), variable, text});
  }

  // A Spanish sale of `lines` lines "ART00001"... under `code`.
  void addSale(int code, int lines) {
    exec(QStringLiteral("qbx.sqlite"),
         QStringLiteral("INSERT INTO Facturas (Codigo, Serie, Fecha, hora, TipoCobro, Vendedor, "
                        "Total, Abonado, Cliente1, Impresa, ImpresaA4A5) VALUES (?, 'A', "
                        "'2026-12-11', '12:00:00', '_EFECTIVO', '1', 10, 10, 'Cliente de prueba', "
                        "'N', 'N')"),
         {code});
    for (int line = 1; line <= lines; ++line) {
      exec(QStringLiteral("qbx.sqlite"),
           QStringLiteral("INSERT INTO FacturasLin (CodigoFactura, Serie, Linea, Unidades, "
                          "CodigoProducto, Producto, Subtotal, IvaAplicado) VALUES (?, 'A', ?, 1, "
                          "?, ?, 1.5, 21)"),
           {code, line, QStringLiteral("ART%1").arg(line, 5, 10, QLatin1Char('0')),
            QStringLiteral("Producto %1").arg(line)});
    }
  }

  RunResult run(const std::map<int, QString>& fields, const QStringList& options = {},
                const QString& cupsServer = {}) {
    QProcess process;
    QStringList arguments{QStringLiteral("--batch"), QStringLiteral("--app-dir"), shop.path()};
    arguments << options << Fields(fields);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!cupsServer.isEmpty()) {
      environment.insert(QStringLiteral("CUPS_SERVER"), cupsServer);
    }
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CAJORA_EXECUTABLE), arguments);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
            QString::fromUtf8(process.readAllStandardError())};
  }

  RunResult printToPdf(const std::map<int, QString>& fields, const QStringList& answers = {}) {
    QStringList options{QStringLiteral("--pdf"), pdf};
    if (!answers.isEmpty()) {
      options << QStringLiteral("--answers") << answers.join(QLatin1Char(','));
    }
    return run(fields, options);
  }

  // The text of each page, as pdftotext lays it out.
  QStringList pages(const QString& file) const {
    QStringList split = Output(Tool(QStringLiteral("pdftotext")),
                               {QStringLiteral("-layout"), file, QStringLiteral("-")})
                            .split(QLatin1Char('\f'));
    if (!split.isEmpty() && split.last().trimmed().isEmpty()) {
      split.removeLast();
    }
    return split;
  }

  // "595 x 420" and the like.
  QString pageSize(const QString& file) const {
    const QString info = Output(Tool(QStringLiteral("pdfinfo")), {file});
    const auto match =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    return match.hasMatch()
               ? QString::number(qRound(match.captured(1).toDouble())) + QStringLiteral(" x ") +
                     QString::number(qRound(match.captured(2).toDouble()))
               : info;
  }

  // A cups-pdf queue of that name, cupsd started when needed; the folder cups-pdf writes into, or
  // nullopt when the test must skip (CUPS not installed).
  std::optional<QDir> cupsQueue(const QString& name) {
    QProcess queue;
    queue.start(QStringLiteral("/bin/sh"), {QStringLiteral(CAJORA_CUPS_QUEUE_SCRIPT), name});
    queue.waitForFinished(60000);
    const QString queueError = QString::fromUtf8(queue.readAllStandardError());
    if (queue.exitCode() == 2) {
      EXPECT_FALSE(PrintingToolsRequired())
          << "CUPS is not installed: " << queueError.toStdString();
      return std::nullopt;
    }
    EXPECT_EQ(queue.exitCode(), 0) << "CUPS cannot run here: " << queueError.toStdString();
    return QDir(QString::fromUtf8(queue.readAllStandardOutput()).trimmed());
  }

  QTemporaryDir shop;
  QString pdf;
};

// The first page as a picture at 72 dots per inch (one pixel a point).
QImage Render(const QString& pdfFile, const QString& prefix) {
  Output(Tool(QStringLiteral("pdftoppm")),
         {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
          QStringLiteral("-singlefile"), pdfFile, prefix});
  return QImage(prefix + QStringLiteral(".png"));
}

int DarkPixels(const QImage& image, QRect region = {}) {
  const QRect area = region.isNull() ? image.rect() : region;
  int dark = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      dark += image.valid(x, y) && qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
  }
  return dark;
}

QStringList Articles(const QString& page) {
  QStringList found;
  for (auto match = QRegularExpression(QStringLiteral("ART\\d{5}")).globalMatch(page);
       match.hasNext();) {
    found.append(match.next().captured());
  }
  return found;
}

// An amount as the counters' regional settings write it: grouped by thousands even below ten
// thousand, with the locale's separators and sign.
QString Grouped(double value, int decimals, const QLocale& locale) {
  const QString plain = QString::number(std::abs(value), 'f', decimals);
  const qsizetype point = plain.indexOf(QLatin1Char('.'));
  QString whole = point < 0 ? plain : plain.left(point);
  for (qsizetype at = whole.size() - 3; at > 0; at -= 3) {
    whole.insert(at, locale.groupSeparator());
  }
  const QString text = point < 0 ? whole : whole + locale.decimalPoint() + plain.mid(point + 1);
  return value < 0 ? locale.negativeSign() + text : text;
}

// The blanks a locale groups with, and a PDF reader may give back, as plain blanks.
QString PlainBlanks(QString text) {
  text.replace(QChar(0x00A0), QLatin1Char(' '));
  text.replace(QChar(0x202F), QLatin1Char(' '));
  return text;
}

} // namespace

TEST_F(PrintToPdf, AmountsPrintWithEveryDigitHoweverNarrowTheirBox) {
  setSetting(QStringLiteral("IMPRIMIR EN A5"), QStringLiteral("S"));
  setSetting(QStringLiteral("IMPRIMIR A4/A5 HORIZONTAL"), QStringLiteral("S"));
  const QByteArray savedLocale = qgetenv("LC_ALL");
  int code = 700;
  for (const char* name : {"es_ES", "pt_PT"}) {
    // The tool takes the separators from the regional settings it runs under.
    qputenv("LC_ALL", QByteArray(name) + ".UTF-8");
    const QLocale locale{QLatin1String(name)};
    for (const double value : {9999.99, 10000.0, 10203.03, 999999.99, 1000000.0, -1000000.0}) {
      exec(
          QStringLiteral("qbx.sqlite"),
          QStringLiteral("INSERT INTO Facturas (Codigo, Serie, Fecha, hora, TipoCobro, Vendedor, "
                         "Total, Abonado, Base1, Iva1, CuotaIva1, Cliente1, Impresa, ImpresaA4A5) "
                         "VALUES (?, 'A', '2026-12-11', '12:00:00', '_EFECTIVO', '1', ?, ?, ?, 21, "
                         "0, 'Cliente de prueba', 'N', 'N')"),
          {code, value, value, value});
      exec(QStringLiteral("qbx.sqlite"),
           QStringLiteral("INSERT INTO FacturasLin (CodigoFactura, Serie, Linea, Unidades, "
                          "CodigoProducto, Producto, Subtotal, IvaAplicado) VALUES (?, 'A', 1, 1, "
                          "'ART00001', 'Obra', ?, 21)"),
           {code, value});
      const RunResult result = printToPdf(SaleFields(code++));
      ASSERT_EQ(result.exitCode, 0) << name << " " << value << result.errors.toStdString();
      const QStringList sheets = pages(pdf);
      ASSERT_EQ(sheets.size(), 1);
      const QString sheet = PlainBlanks(sheets[0]);
      // The tax base with four decimals in its narrow box, the total with two.
      for (const QString& amount : {Grouped(value, 4, locale), Grouped(value, 2, locale)}) {
        EXPECT_TRUE(sheet.contains(PlainBlanks(amount)))
            << name << " " << amount.toStdString() << "\n"
            << sheet.toStdString();
      }
    }
  }
  if (savedLocale.isNull()) {
    qunsetenv("LC_ALL");
  } else {
    qputenv("LC_ALL", savedLocale);
  }
}

TEST_F(PrintToPdf, PrintsTheSaleAsItsPageShowsItAndMarksItPrinted) {
  const RunResult result =
      printToPdf(SaleFields(125), {QStringLiteral("No"), QStringLiteral("No")});
  ASSERT_EQ(result.exitCode, 0) << result.errors.toStdString();
  const QStringList sheets = pages(pdf);
  ASSERT_EQ(sheets.size(), 1) << sheets.join(QStringLiteral("\n----\n")).toStdString();
  const QString& sheet = sheets[0];
  for (const char* text : {"Lucía Fernández Ruiz", "28013 Madrid", "Café con leche",
                           "Libreta A5 cuadriculada", "TOTAL", "Cliente", "Vendedor"}) {
    EXPECT_TRUE(sheet.contains(QString::fromUtf8(text))) << text << "\n" << sheet.toStdString();
  }
  // Buttons and the labels of a several-sheet invoice are not on paper.
  for (const char* text : {"A4/A5", "Página", "Suma y sigue", "Cerrar"}) {
    EXPECT_FALSE(sheet.contains(QString::fromUtf8(text))) << text;
  }
  EXPECT_EQ(pageSize(pdf), QStringLiteral("595 x 420")); // A5 landscape: the two "No" answers
  EXPECT_EQ(value(QStringLiteral("qbx.sqlite"),
                  QStringLiteral("SELECT Impresa FROM Facturas WHERE Codigo=125")),
            QStringLiteral("S"));
}

TEST_F(PrintToPdf, PaperSizeAndOrientationFollowTheSettings) {
  struct Case {
    const char* setting;
    const char* orientation;
    const char* size;
  } const cases[] = {{"IMPRIMIR EN A4", "", "595 x 842"},
                     {"IMPRIMIR EN A5", "IMPRIMIR A4/A5 VERTICAL", "420 x 595"},
                     {"IMPRIMIR EN A5", "IMPRIMIR A4/A5 HORIZONTAL", "595 x 420"}};
  for (const Case& c : cases) {
    for (const char* variable : {"IMPRIMIR EN A4", "IMPRIMIR EN A5", "IMPRIMIR A4/A5 VERTICAL",
                                 "IMPRIMIR A4/A5 HORIZONTAL"}) {
      const QString name = QString::fromUtf8(variable);
      setSetting(name, name == QLatin1String(c.setting) || name == QLatin1String(c.orientation)
                           ? QStringLiteral("S")
                           : QString());
    }
    const RunResult result = printToPdf(SaleFields(125));
    ASSERT_EQ(result.exitCode, 0) << result.errors.toStdString();
    EXPECT_EQ(pageSize(pdf), QLatin1String(c.size)) << c.setting << " " << c.orientation;
    EXPECT_FALSE(result.errors.contains(QStringLiteral("question"), Qt::CaseInsensitive))
        << result.errors.toStdString();
  }
}

TEST_F(PrintToPdf, LongSalesPrintEveryLineOnceWithPageNumbersAndContinuationNotes) {
  setSetting(QStringLiteral("IMPRIMIR EN A5"), QStringLiteral("S"));
  setSetting(QStringLiteral("IMPRIMIR A4/A5 HORIZONTAL"), QStringLiteral("S"));
  // The rows a sheet holds, as printed.
  addSale(900, 100);
  ASSERT_EQ(printToPdf(SaleFields(900)).exitCode, 0);
  const int rows = static_cast<int>(Articles(pages(pdf).value(0)).size());
  ASSERT_GT(rows, 3);

  struct Case {
    int lines;
    int sheets;
  } const cases[] = {{1, 1}, {rows, 1}, {3 * rows + 1, 4}};
  int code = 901;
  for (const Case& c : cases) {
    addSale(code, c.lines);
    const RunResult result = printToPdf(SaleFields(code++));
    ASSERT_EQ(result.exitCode, 0) << result.errors.toStdString();
    const QStringList sheets = pages(pdf);
    ASSERT_EQ(sheets.size(), c.sheets) << c.lines << " lines";
    QStringList printed;
    for (int sheet = 0; sheet < c.sheets; ++sheet) {
      const QString& text = sheets[sheet];
      printed += Articles(text);
      const bool last = sheet == c.sheets - 1;
      EXPECT_EQ(text.contains(QStringLiteral("Suma y sigue...")), c.sheets > 1 && !last)
          << c.lines << " lines, sheet " << sheet;
      EXPECT_EQ(text.contains(QStringLiteral("Página %1").arg(sheet + 1)), c.sheets > 1)
          << c.lines << " lines, sheet " << sheet;
    }
    QStringList expected;
    for (int line = 1; line <= c.lines; ++line) {
      expected.append(QStringLiteral("ART%1").arg(line, 5, 10, QLatin1Char('0')));
    }
    EXPECT_EQ(printed, expected) << c.lines << " lines";
  }
}

TEST_F(PrintToPdf, PortugueseOriginalComesWithItsDuplicateAndTriplicate) {
  setSetting(QStringLiteral("SEGUNDO TICKET"), QStringLiteral("S"), true);
  setSetting(QStringLiteral("IMPRIMIR EN A4"), QStringLiteral("S"));
  std::map<int, QString> fields = SaleFields(128, QStringLiteral("FS"));
  fields[2] = QStringLiteral("S");
  const RunResult result = printToPdf(fields);
  ASSERT_EQ(result.exitCode, 0) << result.errors.toStdString();
  const QStringList sheets = pages(pdf);
  ASSERT_EQ(sheets.size(), 3) << sheets.join(QStringLiteral("\n----\n")).toStdString();
  const char* labels[] = {"Original", "Duplicado", "Triplicado"};
  for (int sheet = 0; sheet < 3; ++sheet) {
    EXPECT_TRUE(sheets[sheet].contains(QLatin1String(labels[sheet]))) << labels[sheet];
    EXPECT_TRUE(sheets[sheet].contains(QString::fromUtf8("Maria João Sousa"))) << sheet;
  }
  EXPECT_EQ(value(QStringLiteral("qbx.sqlite"),
                  QStringLiteral("SELECT Impresa || ImpresaA4A5 FROM Facturas WHERE Codigo=128")),
            QStringLiteral("SS"));
}

TEST_F(PrintToPdf, FramesAppearWhereTheShopAsksForThem) {
  setSetting(QStringLiteral("IMPRIMIR EN A4"), QStringLiteral("S"));
  setSetting(QStringLiteral("CUADROS CLIENTE"), QStringLiteral("S"));
  // Dark pixels left of the client block, where only its frame can stand.
  const auto darkLeftOfClients = [this]() {
    const QImage image = Render(pdf, shop.filePath(QStringLiteral("sheet")));
    // The page is centred on the sheet (10885 twips of 11906), 5 mm from its top; the client boxes
    // start at 2400 twips across and 360 down, and their frame stands 20 twips to their left.
    const double pointsPerTwip = 1.0 / 20;
    const int x = qRound(((11906 - 10885) / 2.0 + 2380) * pointsPerTwip);
    const int top = qRound(14 + 400 * pointsPerTwip);
    const int bottom = qRound(14 + 1700 * pointsPerTwip);
    return DarkPixels(image, QRect(x - 2, top, 3, bottom - top));
  };
  ASSERT_EQ(printToPdf(SaleFields(125)).exitCode, 0);
  const int without = darkLeftOfClients();
  setSetting(QStringLiteral("RECUADROS UNICOS CLIENTE"), QStringLiteral("S"));
  ASSERT_EQ(printToPdf(SaleFields(125)).exitCode, 0);
  EXPECT_GT(darkLeftOfClients(), without + 30);
}

TEST_F(PrintToPdf, APdfThatCannotBeWrittenFailsTheRunAndMarksNothing) {
  setSetting(QStringLiteral("IMPRIMIR EN A4"), QStringLiteral("S"));
  pdf = shop.filePath(QStringLiteral("no-such-folder/out.pdf"));
  const RunResult result = printToPdf(SaleFields(125));
  EXPECT_NE(result.exitCode, 0);
  EXPECT_TRUE(result.errors.contains(QStringLiteral("no se marca como impresa")))
      << result.errors.toStdString();
  EXPECT_EQ(value(QStringLiteral("qbx.sqlite"),
                  QStringLiteral("SELECT Impresa FROM Facturas WHERE Codigo=125")),
            QStringLiteral("N"));
}

TEST_F(PrintToPdf, WithoutAnyPrinterTheInvoiceGoesToAPdfInTheWorkFolder) {
  setSetting(QStringLiteral("IMPRIMIR EN A4"), QStringLiteral("S"));
  // A printer system that cannot be reached lists no printer at all.
  const RunResult result =
      run(SaleFields(125), {}, shop.filePath(QStringLiteral("no-cups-here.sock")));
  ASSERT_EQ(result.exitCode, 0) << result.errors.toStdString();
  const QString written = shop.filePath(QStringLiteral("work/A4A5_125.pdf"));
  EXPECT_TRUE(result.errors.contains(written)) << result.errors.toStdString();
  const QStringList sheets = pages(written);
  ASSERT_EQ(sheets.size(), 1);
  EXPECT_TRUE(sheets[0].contains(QStringLiteral("Café con leche")));
}

TEST_F(PrintToPdf, PrintsThroughARealCupsQueueByName) {
  const auto queue = cupsQueue(QStringLiteral("CAJORA_PDF"));
  if (!queue || HasFailure()) {
    GTEST_SKIP() << "CUPS is not installed";
  }
  const QDir outFolder = *queue;
  // Jobs another run left in the queue would land in the same folder: wait until it is idle.
  for (int tries = 0; tries < 300; ++tries) {
    QProcess jobs;
    jobs.start(Tool(QStringLiteral("lpstat")),
               {QStringLiteral("-o"), QStringLiteral("CAJORA_PDF")});
    if (jobs.waitForFinished(10000) && jobs.readAllStandardOutput().trimmed().isEmpty()) {
      break;
    }
    QThread::msleep(100);
  }
  // cups-pdf names its files after the document, so a file of an earlier run may be rewritten.
  const QDateTime started = QDateTime::currentDateTime().addSecs(-1);

  setSetting(QStringLiteral("IMPRIMIR EN A4"), QStringLiteral("S"));
  std::map<int, QString> fields = SaleFields(125);
  fields[29] = QStringLiteral("CAJORA_PDF");
  const RunResult result = run(fields);
  ASSERT_EQ(result.exitCode, 0) << result.errors.toStdString();

  QString written;
  for (int tries = 0; tries < 300 && written.isEmpty(); ++tries) {
    for (const QString& file : outFolder.entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
      const QFileInfo info(outFolder.filePath(file));
      if (info.lastModified() >= started && info.size() > 0) {
        written = outFolder.filePath(file);
      }
    }
    QThread::msleep(100);
  }
  ASSERT_FALSE(written.isEmpty()) << "cups-pdf wrote nothing into "
                                  << outFolder.path().toStdString();
  QThread::msleep(300); // cups-pdf may still be closing the file
  // cups-pdf prints through Ghostscript, whose Type 3 fonts hide the texts from pdftotext: the
  // job is known by its title, its sheet by its size and by what is drawn on it.
  const QString info = Output(Tool(QStringLiteral("pdfinfo")), {written});
  EXPECT_TRUE(info.contains(QStringLiteral("CAJORA A4A5"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b"))))
      << info.toStdString();
  EXPECT_EQ(pageSize(written), QStringLiteral("595 x 842"));
  EXPECT_GT(DarkPixels(Render(written, shop.filePath(QStringLiteral("cups")))), 2000);
}

// A queue that refuses jobs takes none: the operator hears why, the sale stays unprinted and the
// batch run fails.
TEST_F(PrintToPdf, AQueueThatRejectsJobsPrintsNothingAndMarksNothing) {
  // Runs in parallel that print on the first queue installed find the accepting one first.
  const QString name = QStringLiteral("CAJORA_ZZ_REJECT");
  if (!cupsQueue(QStringLiteral("CAJORA_PDF")) || !cupsQueue(name) || HasFailure()) {
    GTEST_SKIP() << "CUPS is not installed";
  }
  // The refusing queue goes with the test.
  const auto removeQueue = qScopeGuard([&name] {
    QProcess::execute(Tool(QStringLiteral("lpadmin")), {QStringLiteral("-x"), name});
  });
  QProcess reject;
  reject.start(Tool(QStringLiteral("cupsreject")),
               {QStringLiteral("-r"), QStringLiteral("Sin papel"), name});
  ASSERT_TRUE(reject.waitForFinished(30000));
  ASSERT_EQ(reject.exitCode(), 0) << reject.readAllStandardError().toStdString();

  setSetting(QStringLiteral("IMPRIMIR EN A4"), QStringLiteral("S"));
  std::map<int, QString> fields = SaleFields(125);
  fields[29] = name;
  const RunResult result = run(fields);
  EXPECT_NE(result.exitCode, 0) << result.errors.toStdString();
  EXPECT_TRUE(result.errors.contains(QStringLiteral("no acepta trabajos: Sin papel")) &&
              result.errors.contains(QStringLiteral("no se marca como impresa")))
      << result.errors.toStdString();
  EXPECT_EQ(value(QStringLiteral("qbx.sqlite"),
                  QStringLiteral("SELECT Impresa FROM Facturas WHERE Codigo=125")),
            QStringLiteral("N"));

  // A queue that stops taking jobs after the check: the job that was not created is known too.
  const auto rejecting = invoice::CupsQueue::find(name);
  ASSERT_TRUE(rejecting.has_value());
  const auto submitted =
      rejecting->submit(shop.filePath(QStringLiteral("qbx.sqlite")), QStringLiteral("x"), {});
  ASSERT_FALSE(submitted);
  EXPECT_TRUE(submitted.error().contains(QStringLiteral("no aceptó el trabajo")))
      << submitted.error().toStdString();
  // And a queue that is not there at all.
  const auto missing = invoice::CupsQueue::find(QStringLiteral("CAJORA_NO_SUCH_QUEUE"));
  ASSERT_TRUE(missing.has_value());
  const auto accepting = missing->acceptsJobs();
  ASSERT_FALSE(accepting);
  EXPECT_TRUE(accepting.error().contains(QStringLiteral("no existe")))
      << accepting.error().toStdString();
}
