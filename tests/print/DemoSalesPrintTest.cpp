// The demo as a new user meets it: cajora-demo writes the shop, and every sale it lists runs in a
// batch run exactly as the demo set-up runs it, ending with exit 0 and showing what the listing
// says it shows, with no message or question to the operator and no layout-file mistake on the
// way.
#include "DemoSaleRuns.h"
#include "services/store/Store.h"
#include "support/DemoSigner.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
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

// Writes the demo shop into `folder` and installs the demo signer in it, as the demo script does;
// the demo key's public half, or empty (the current test fails).
QString WriteDemoShop(const QString& folder) {
  const ProcessRun written = Execute(QStringLiteral(CAJORA_DEMO_EXECUTABLE), {folder});
  EXPECT_EQ(written.exitCode, 0) << written.errors.toStdString();
  EXPECT_TRUE(written.errors.isEmpty()) << written.errors.toStdString();
  return testing_support::InstallDemoSigner(folder);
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
  ASSERT_FALSE(WriteDemoShop(shop.path()).isEmpty());
  // The listing, written again on the same shop.
  const ProcessRun written = Execute(QStringLiteral(CAJORA_DEMO_EXECUTABLE), {shop.path()});
  ASSERT_EQ(written.exitCode, 0) << written.errors.toStdString();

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

// The sale's cash-sale document as the store holds it: number, date, time, signature.
QStringList StoredDocument(const QString& folder, qint64 key) {
  QStringList columns;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("demo"));
    db.setDatabaseName(services::MainStoreFile(folder));
    if (db.open()) {
      QSqlQuery query(db);
      query.prepare(QStringLiteral("SELECT CodigoDeFactura, FechaDeFactura, HoraDeFactura, RSAvd "
                                   "FROM Facturas WHERE Codigo=?"));
      query.addBindValue(key);
      if (query.exec() && query.next()) {
        for (int column = 0; column < 4; ++column) {
          columns << query.value(column).toString();
        }
      }
    }
  }
  QSqlDatabase::removeDatabase(QStringLiteral("demo"));
  return columns;
}

TEST(DemoSales, TheSaleOf2012IsNumberedAndSignedByTheDemoSignerOnce) {
  for (const char* tool : {"pdftotext", "openssl"}) {
    if (Tool(QLatin1String(tool)).isEmpty()) {
      ASSERT_NE(qEnvironmentVariableIntValue("CAJORA_REQUIRE_PRINTING"), 1)
          << tool << " is missing";
      GTEST_SKIP() << tool << " (Debian poppler-utils, openssl) is needed";
    }
  }
  QTemporaryDir shop;
  const QString publicKey = WriteDemoShop(shop.path());
  ASSERT_FALSE(publicKey.isEmpty());
  QString fields;
  for (const demo::DemoSaleRun& sale : demo::DemoSaleRuns()) {
    if (sale.name == QStringLiteral("venda-dinheiro-136")) {
      fields = sale.fields;
    }
  }
  ASSERT_FALSE(fields.isEmpty());
  ASSERT_EQ(StoredDocument(shop.path(), 136).value(0), QString()); // not yet a document

  QStringList firstDocument;
  for (const char* copy : {"Original", "Segunda Via"}) {
    SCOPED_TRACE(copy);
    const QString pdf = shop.filePath(QStringLiteral("venda.pdf"));
    const ProcessRun run = Execute(QStringLiteral(CAJORA_EXECUTABLE),
                                   {QStringLiteral("--batch"), QStringLiteral("--app-dir"),
                                    shop.path(), QStringLiteral("--pdf"), pdf, fields});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(OperatorLines(run.errors), QStringList());
    const QStringList stored = StoredDocument(shop.path(), 136);
    ASSERT_EQ(stored.size(), 4);
    if (firstDocument.isEmpty()) {
      firstDocument = stored;
      EXPECT_GT(stored[0].toLongLong(), 0);
      // The first document of its series, signed over its date, entry time, reference and total;
      // the reference names an invoice once the document is dated after 2012, as today's is.
      const QString type = QDate::fromString(stored[1], Qt::ISODate).year() > 2012
                               ? QStringLiteral("FT")
                               : QStringLiteral("VD");
      const QString signingText = stored[1] + u';' + stored[1] + u'T' + stored[2] + u';' + type +
                                  QStringLiteral(" P/") + stored[0] + QStringLiteral(";22.13;");
      EXPECT_TRUE(testing_support::VerifiedByDemoKey(publicKey, signingText, stored[3]))
          << signingText.toStdString();
    }
    // A second print shows the stored document: nothing is numbered or signed again.
    EXPECT_EQ(stored, firstDocument);
    const QString sheet =
        Execute(Tool(QStringLiteral("pdftotext")), {pdf, QStringLiteral("-")}).output;
    EXPECT_TRUE(sheet.contains(QStringLiteral("Venda dinheiro")));
    EXPECT_TRUE(sheet.contains(QLatin1String(copy)));
    const QString mark = QString(stored[3][0]) + stored[3][10] + stored[3][20] + stored[3][30];
    EXPECT_TRUE(sheet.contains(mark + QStringLiteral("-Processado por programa certificado")))
        << sheet.toStdString();
  }
}

} // namespace
