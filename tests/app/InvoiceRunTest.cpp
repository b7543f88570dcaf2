/*
 * Runs the executable in batch mode on a temporary demo shop and checks the invoice it builds. It
 * looks at the page elements written by --page-json, the PDF, the sale's printed mark, and which
 * store faults give which exit code. RunBatch puts --batch and --app-dir first, the test's options
 * next and the fields string last. It waits up to twenty seconds and reports -2 for a run that did
 * not exit normally. SaleFields names a sale by code and series with key mode 4, setting field 2
 * to S for a Portuguese sale.
 */
#include "services/store/ConfigStore.h"
#include "services/store/SettingsCatalogue.h"
#include "support/TempShop.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct BatchResult {
  int exitCode = -1;
  QString errors;
};

// A command line naming a demo sale by code and series, key mode 4.
QString SaleFields(const char* code, const char* series, bool portuguese = false) {
  // Fields 0, 2, 15, 16 and 18 are set; SaleFields("128", "FS", true) begins "SINCLAVE||S|" and
  // has 20 fields.
  QStringList fields(20);
  fields[0] = QStringLiteral("SINCLAVE");
  fields[2] = portuguese ? QStringLiteral("S") : QString();
  fields[15] = QLatin1String(code);
  fields[16] = QLatin1String(series);
  fields[18] = QStringLiteral("4");
  return fields.join(QLatin1Char('|'));
}

BatchResult RunBatch(const testing_support::TempShop& shop, const QStringList& options,
                     const QString& fields) {
  QProcess process;
  QStringList arguments = {QStringLiteral("--batch"), QStringLiteral("--app-dir"), shop.folder()};
  arguments << options << fields;
  process.start(QStringLiteral(CAJORA_EXECUTABLE), arguments);
  // Standard input is closed at once, so any read of it meets its end instead of blocking.
  process.closeWriteChannel();
  EXPECT_TRUE(process.waitForFinished(20000));
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
          QString::fromUtf8(process.readAllStandardError())};
}

// The page elements of a --page-json file by name.
QHash<QString, QJsonObject> ElementsOf(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QHash<QString, QJsonObject> elements;
  // A file that is missing or not JSON gives an empty array and so an empty map.
  const QJsonArray list =
      QJsonDocument::fromJson(file.readAll()).object().value("elements").toArray();
  for (const QJsonValue& element : list) {
    // QHash::insert replaces an earlier entry, so with duplicate names the last element wins.
    elements.insert(element.toObject().value("name").toString(), element.toObject());
  }
  return elements;
}

QString TextOf(const QHash<QString, QJsonObject>& elements, const char* name) {
  // A missing name or text gives an empty string, so a check against a non-empty text fails
  // instead of crashing.
  return elements.value(QLatin1String(name)).value("text").toString();
}

} // namespace

TEST(InvoiceRun, TheBatchRunBuildsThePageTheWindowShowsAndPrintsIt) {
  testing_support::TempShop shop;
  const QString json = shop.path(QStringLiteral("page125.json"));
  const QString pdf = shop.path(QStringLiteral("sale125.pdf"));
  const BatchResult run =
      RunBatch(shop, {QStringLiteral("--page-json"), json, QStringLiteral("--pdf"), pdf},
               SaleFields("125", "A"));
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

  const auto elements = ElementsOf(json);
  EXPECT_EQ(TextOf(elements, "txtCodigo"), QStringLiteral("125"));
  EXPECT_EQ(TextOf(elements, "txtCliente(1)"), QStringLiteral("Lucía Fernández Ruiz"));
  // The total's value is not fixed here; it only has to be shown.
  EXPECT_FALSE(TextOf(elements, "txtTotal").isEmpty());
  EXPECT_EQ(TextOf(elements, "lbl(14)"), QStringLiteral("TOTAL"));
  EXPECT_TRUE(QFile::exists(pdf));
  // The print button's job ran to its end: the sale is marked printed.
  QSqlQuery printed(shop.store().principal().database());
  ASSERT_TRUE(printed.exec(QStringLiteral("SELECT Impresa FROM Facturas WHERE Codigo = 125")) &&
              printed.next());
  EXPECT_EQ(printed.value(0).toString(), QStringLiteral("S"));
}

TEST(InvoiceRun, APortuguesePageIsWrittenInPortugueseWithTheShopsLayoutFiles) {
  testing_support::TempShop shop;
  const QString json = shop.path(QStringLiteral("page128.json"));
  const BatchResult run = RunBatch(shop,
                                   {QStringLiteral("--page-json"), json, QStringLiteral("--pdf"),
                                    shop.path(QStringLiteral("sale128.pdf"))},
                                   SaleFields("128", "FS", true));
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const auto elements = ElementsOf(json);
  EXPECT_EQ(TextOf(elements, "lbl(22)"), QStringLiteral("Troco"));
  EXPECT_EQ(TextOf(elements, "txtCliente(1)"), QStringLiteral("Maria João Sousa"));
  // The demo shop's header file renames the client caption.
  EXPECT_EQ(TextOf(elements, "lbl(0)"), QStringLiteral("Exmo.(s) Sr.(s)"));
}

TEST(InvoiceRun, ASaleThatIsNotThereEndsWithExitOneAndWritesNoPage) {
  testing_support::TempShop shop;
  const QString json = shop.path(QStringLiteral("page999.json"));
  const BatchResult run =
      RunBatch(shop, {QStringLiteral("--page-json"), json}, SaleFields("999", "A"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.errors.contains(QStringLiteral("No existe el ticket indicado.")));
  // The page file must not exist, because the run ends before the page is written.
  EXPECT_FALSE(QFile::exists(json));
}

TEST(InvoiceRun, AStoreWithoutSalesHasNoSuchSaleWhileAStoreFaultIsAStoreError) {
  const struct {
    const char* statement;
    int exitCode;
    const char* told;
  } cases[] = {
      {"DROP TABLE Facturas", 1, "No existe el ticket indicado."},
      {"DROP TABLE FacturasLin", 4, "FacturasLin"},
  };
  for (const auto& c : cases) {
    testing_support::TempShop shop;
    QSqlQuery drop(shop.store().principal().database());
    ASSERT_TRUE(drop.exec(QLatin1String(c.statement))) << c.statement;
    const BatchResult run = RunBatch(shop, {}, SaleFields("125", "A"));
    EXPECT_EQ(run.exitCode, c.exitCode) << c.statement << "\n" << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QLatin1String(c.told))) << run.errors.toStdString();
  }
}

TEST(InvoiceRun, PrintingACancelledSaleAgainChangesNothingTheNextLoadShows) {
  testing_support::TempShop shop;
  QSqlQuery cancel(shop.store().principal().database());
  // The cancelled sale has an empty first client line and a NULL Cliente5, and both must survive
  // the prints.
  ASSERT_TRUE(cancel.exec(QStringLiteral(
      "UPDATE Facturas SET TipoCobro='_ANULADA', Cliente1='', Cliente4='41001 Sevilla', "
      "Cliente5=NULL WHERE Codigo=128")));
  // Three prints in a row mean that anything one print changed would show on the next load.
  for (int print = 0; print < 3; ++print) {
    const BatchResult run =
        RunBatch(shop, {QStringLiteral("--pdf"), shop.path(QStringLiteral("sale128.pdf"))},
                 SaleFields("128", "FS", true));
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  }
  QSqlQuery sale(shop.store().principal().database());
  ASSERT_TRUE(sale.exec(QStringLiteral(
                  "SELECT Cliente1, Cliente4, Cliente5, Impresa FROM Facturas WHERE Codigo=128")) &&
              sale.next());
  EXPECT_EQ(sale.value(0).toString(), QString());
  EXPECT_EQ(sale.value(1).toString(), QStringLiteral("41001 Sevilla"));
  EXPECT_TRUE(sale.value(2).isNull());
  EXPECT_EQ(sale.value(3).toString(), QStringLiteral("S"));
  QSqlQuery clients(shop.store().data().database());
  ASSERT_TRUE(
      clients.exec(QStringLiteral("SELECT COUNT(*) FROM Clientes WHERE Libre4 LIKE '%ANULADA%'")) &&
      clients.next());
  // Printing must not add to the data store a client whose Libre4 contains ANULADA.
  EXPECT_EQ(clients.value(0).toInt(), 0);
}

// A shop that asks for the printer: a batch run takes the --pick row of the installed printers;
// no pick, or one that names no installed printer, cancels the list and the invoice closes
// unprinted, sending nothing anywhere. A --pdf run is told where to print and asks nothing.
TEST(InvoiceRun, WhenTheShopAsksForThePrinterABatchRunPicksOrClosesUnprinted) {
  const struct {
    const char* name;
    QStringList options;
    int exitCode;
    const char* printedMark;
  } cases[] = {
      {"no pick", {}, 1, "N"},
      {"a pick that is no installed printer",
       {QStringLiteral("--pick"), QStringLiteral("Impresora que no existe")},
       1,
       "N"},
      {"a pdf", {QStringLiteral("--pdf"), QStringLiteral("out.pdf")}, 0, "S"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempShop shop;
    // Setting AskPrinter to S makes the run ask for a printer.
    services::SetConfigValue(shop.store().principal(), services::settings::AskPrinter,
                             QStringLiteral("S"));
    QSqlQuery change(shop.store().principal().database());
    // The mark is reset to N so that a print shows up as a change to S.
    ASSERT_TRUE(change.exec(QStringLiteral("UPDATE Facturas SET Impresa='N' WHERE Codigo=125")));
    QStringList options = c.options;
    if (options.value(0) == QStringLiteral("--pdf")) {
      // The PDF name is placed inside the shop folder so the search below can find it.
      options[1] = shop.path(options[1]);
    }
    const BatchResult run = RunBatch(shop, options, SaleFields("125", "A"));
    EXPECT_EQ(run.exitCode, c.exitCode) << run.errors.toStdString();

    QSqlQuery printed(shop.store().principal().database());
    ASSERT_TRUE(printed.exec(QStringLiteral("SELECT Impresa FROM Facturas WHERE Codigo = 125")) &&
                printed.next());
    EXPECT_EQ(printed.value(0).toString(), QLatin1String(c.printedMark));
    // Cancelled, the job does not fall back to the work folder's PDF either.
    QStringList pdfs;
    // PDFs are collected from every subfolder of the shop, so a fallback PDF in the work folder
    // would show too.
    QDirIterator files(shop.folder(), {QStringLiteral("*.pdf")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
      pdfs << QFileInfo(files.next()).fileName();
    }
    // A cancelled run must leave no PDF at all, and a --pdf run only the named one.
    EXPECT_EQ(pdfs, c.exitCode == 0 ? QStringList{QStringLiteral("out.pdf")} : QStringList());
  }
}
