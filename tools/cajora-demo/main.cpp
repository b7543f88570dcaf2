#include "DemoShop.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

void print(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

} // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QStringList arguments = application.arguments().mid(1);
  demo::DemoShopOptions options;
  if (arguments.size() == 3 && arguments.at(0) == QStringLiteral("--password")) {
    options.administratorPassword = arguments.at(1);
    arguments = arguments.mid(2);
  }
  if (arguments.size() != 1 || arguments.at(0).startsWith(QStringLiteral("--"))) {
    print(stderr, QStringLiteral("Uso: cajora-demo [--password CLAVE] CARPETA\n"
                                 "Escribe una tienda de demostración en CARPETA (clave 1234).\n"));
    return 2;
  }
  const QString folder = QDir(arguments.at(0)).absolutePath();
  if (const auto written = demo::WriteDemoShop(folder, options); !written) {
    print(stderr, QStringLiteral("cajora-demo: ") + written.error() + QLatin1Char('\n'));
    return 1;
  }
  print(stdout, QStringLiteral("Tienda de demostración en %1\n"
                               "Venta española:   cajora-a4a5 --app-dir %1 "
                               "'SINCLAVE||N|N||||||||||||125|A||4'\n"
                               "Venta portuguesa: cajora-a4a5 --app-dir %1 "
                               "'SINCLAVE||S|N||||||||||||128|FS||4'\n")
                    .arg(folder));
  return 0;
}
