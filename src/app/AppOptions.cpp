#include "app/AppOptions.h"

namespace app {

namespace {

bool takesValue(const QString& name) {
  return name == QStringLiteral("--app-dir") || name == QStringLiteral("--windows-dir") ||
         name == QStringLiteral("--answers") || name == QStringLiteral("--pdf") ||
         name == QStringLiteral("--page-json") || name == QStringLiteral("--pick");
}

void assignValue(AppOptions& options, const QString& name, const QString& value) {
  if (name == QStringLiteral("--app-dir")) {
    options.applicationFolder = value;
  } else if (name == QStringLiteral("--windows-dir")) {
    options.windowsFolder = value;
  } else if (name == QStringLiteral("--pdf")) {
    options.pdfFile = value;
  } else if (name == QStringLiteral("--page-json")) {
    options.pageJsonPath = value;
  } else if (name == QStringLiteral("--pick")) {
    options.pick = value;
  } else {
    options.answers = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString& answer : options.answers) {
      answer = answer.trimmed();
    }
  }
}

} // namespace

std::expected<AppOptions, QString> AppOptions::parse(const QStringList& arguments) {
  AppOptions options;
  bool fieldsSeen = false;
  bool optionsEnded = false;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments.at(i);
    if (!optionsEnded && argument == QStringLiteral("--")) {
      optionsEnded = true;
      continue;
    }
    if (!optionsEnded && !fieldsSeen && argument.startsWith(QStringLiteral("--"))) {
      const qsizetype equals = argument.indexOf(QLatin1Char('='));
      const QString name = equals < 0 ? argument : argument.left(equals);
      if (name == QStringLiteral("--batch") && equals < 0) {
        options.batch = true;
      } else if (name == QStringLiteral("--ticket") && equals < 0) {
        options.ticket = true;
      } else if (name == QStringLiteral("--help") && equals < 0) {
        options.showHelp = true;
      } else if (name == QStringLiteral("--version") && equals < 0) {
        options.showVersion = true;
      } else if (takesValue(name)) {
        if (equals < 0 && i + 1 >= arguments.size()) {
          return std::unexpected(QStringLiteral("falta el valor de la opción %1").arg(name));
        }
        const QString value = equals < 0 ? arguments.at(++i) : argument.mid(equals + 1);
        if (value.isEmpty()) {
          // An empty folder would silently mean the current one, with whatever store lies there.
          return std::unexpected(QStringLiteral("la opción %1 no puede quedar vacía").arg(name));
        }
        assignValue(options, name, value);
      } else {
        return std::unexpected(QStringLiteral("opción desconocida: %1").arg(argument));
      }
      continue;
    }
    if (fieldsSeen) {
      return std::unexpected(
          QStringLiteral("sobra el argumento \"%1\": los campos van en un solo argumento, "
                         "separados por \"|\"")
              .arg(argument));
    }
    options.fields = argument;
    fieldsSeen = true;
  }
  if (options.ticket && !options.batch) {
    // In the window the operator presses the ticket button.
    return std::unexpected(QStringLiteral("la opción --ticket sólo vale con --batch"));
  }
  return options;
}

QString AppOptions::usage() {
  return QStringLiteral(
      "Uso: cajora-a4a5 [opciones] 'CAMPO0|CAMPO1|...'\n"
      "\n"
      "Muestra e imprime una venta en A4 o A5. Los campos los pasa el programa de caja.\n"
      "\n"
      "Opciones:\n"
      "  --app-dir DIR      carpeta de la aplicación (por omisión, la del programa)\n"
      "  --windows-dir DIR  carpeta de QBX.INI (por omisión $WINDIR, o la de la aplicación)\n"
      "  --batch            sin ventanas: mensajes por la salida de errores, clave por la entrada\n"
      "  --answers LISTA    respuestas a las preguntas en --batch, separadas por comas "
      "(Si,No,...)\n"
      "  --pdf FICHERO      en --batch, escribe la factura en este PDF\n"
      "  --ticket           en --batch, pulsa el botón de ticket en vez del de imprimir\n"
      "  --page-json FICHERO  escribe la página de la factura, ya cargada, en este JSON\n"
      "  --pick TEXTO       en --batch, la fila que elige la lista de impresoras (su valor)\n"
      "  --help             muestra esta ayuda\n"
      "  --version          muestra la versión\n"
      "\n"
      "Salida: 0 correcto, 1 error, 2 uso incorrecto, 3 clave rechazada, 4 base de datos no "
      "disponible.\n");
}

} // namespace app
