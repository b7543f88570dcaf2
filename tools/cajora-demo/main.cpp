#include "DemoSaleRuns.h"
#include "DemoSales.h"
#include "DemoShop.h"
#include "TicketBaiQrPicture.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

void print(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

const QString Usage = QStringLiteral(
    "Uso: cajora-demo [--password CLAVE] CARPETA\n"
    "     cajora-demo --sales\n"
    "Escribe una tienda de demostración en CARPETA (clave 1234) y lista sus ventas.\n"
    "--sales lista las ventas para los scripts: nombre, imprime (S/N) y campos,\n"
    "separados por tabuladores.\n");

// One line per sale for the scripts: name, whether its run prints a sheet, and the fields.
int listForScripts() {
  for (const demo::DemoSaleRun& sale : demo::DemoSaleRuns()) {
    print(stdout, sale.name + QLatin1Char('\t') +
                      (sale.printsSheet ? QStringLiteral("S") : QStringLiteral("N")) +
                      QLatin1Char('\t') + sale.fields + QLatin1Char('\n'));
  }
  return 0;
}

void listForPeople(const QString& folder) {
  print(stdout,
        QStringLiteral("Tienda de demostración en %1\nVentas de demostración:\n").arg(folder));
  for (const demo::DemoSaleRun& sale : demo::DemoSaleRuns()) {
    print(stdout, QStringLiteral("\n  %1: %2\n    cajora-a4a5 --app-dir %3 '%4'\n")
                      .arg(sale.name, sale.shows, folder, sale.fields));
  }
}

} // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QStringList arguments = application.arguments().mid(1);
  if (arguments == QStringList{QStringLiteral("--sales")}) {
    return listForScripts();
  }
  demo::DemoShopOptions options;
  if (arguments.size() == 3 && arguments.at(0) == QStringLiteral("--password")) {
    options.administratorPassword = arguments.at(1);
    arguments = arguments.mid(2);
  }
  if (arguments.size() != 1 || arguments.at(0).startsWith(QStringLiteral("--"))) {
    print(stderr, Usage);
    return 2;
  }
  const QString folder = QDir(arguments.at(0)).absolutePath();
  if (const auto written = demo::WriteDemoShop(folder, options); !written) {
    print(stderr, QStringLiteral("cajora-demo: ") + written.error() + QLatin1Char('\n'));
    return 1;
  }
  const demo::DemoTicketBai ticketBai = demo::DemoTicketBaiSignature();
  if (const auto qr = demo::WriteTicketBaiQrPicture(ticketBai.qrText,
                                                    QDir(folder).filePath(ticketBai.picturePath));
      !qr) {
    // The rest of the shop is usable; only the TicketBAI sale lacks its picture.
    print(stderr, QStringLiteral("cajora-demo: sin código QR para la venta TicketBAI (%1); se "
                                 "imprimirá como resguardo.\n")
                      .arg(qr.error()));
  }
  listForPeople(folder);
  return 0;
}
