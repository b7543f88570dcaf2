// One terminal of the concurrency test: converts the sales named on its command line, one after
// another, on the shop in DATA-FOLDER with the signer installed there, and prints "key number" for
// each. Exit code 1 with the reason on standard error at the first sale that gets no document.
#include "fiscal/CashSaleStep.h"
#include "fiscal/ProcessSigner.h"
#include "services/SystemClock.h"
#include "services/money/Conversions.h"
#include "services/store/BoundQuery.h"
#include "services/store/Store.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  QTextStream out(stdout);
  QTextStream err(stderr);
  if (arguments.size() < 3) {
    err << "usage: fiscal_numbering_helper DATA-FOLDER SALE-KEY...\n";
    return 2;
  }
  const QString folder = arguments.at(1);
  services::ConnectionSettings settings;
  settings.applicationFolder = folder;
  settings.windowsFolder = folder;
  services::Store store;
  if (auto opened = store.open(settings, {folder, QDir(folder).filePath(QStringLiteral("work"))});
      !opened) {
    err << opened.error().describe() << '\n';
    return 1;
  }
  fiscal::ProcessSigner signer(folder);
  services::SystemClock clock;
  fiscal::NumberingSwitches switches;
  switches.portugueseMode = true;
  const fiscal::FiscalContext context{store.principal(), signer, clock, switches, folder};
  for (const QString& keyText : arguments.mid(2)) {
    const qint64 key = keyText.toLongLong();
    services::Money total;
    {
      // Read and let go: an open read would keep the other terminal from writing.
      auto read = services::RunBoundQuery(
          store.principal(), QStringLiteral("SELECT Total FROM Facturas WHERE Codigo = ?"), {key});
      if (!read || !read->next()) {
        err << "no sale " << key << '\n';
        return 1;
      }
      total = services::NzCurrency(read->value(0));
    }
    const auto document = fiscal::ConvertToCashSale(context, key, total);
    if (!document) {
      err << "sale " << key << ": " << document.error().reason << '\n';
      return 1;
    }
    out << key << ' ' << document->numberText << '\n';
  }
  return 0;
}
