// cajora-script: checks a layout file the way the application runs it and
// prints the values it gives, so shop staff can test a file before using it.

#include "script/Engine.h"
#include "script/SourceText.h"

#include <QFile>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int ExitOk = 0;
constexpr int ExitScriptError = 1;
constexpr int ExitUsage = 2;

void printUsage(QTextStream& out) {
  out << "Usage: cajora-script FILE [NAME...]\n"
         "Runs the layout file FILE and prints NAME=value for each NAME,\n"
         "or for every variable of the file when no NAME is given.\n"
         "Errors go to standard error with their line and column.\n"
         "Exit status: 0 ok, 1 error in the file, 2 usage error or unreadable file.\n";
}

// One value per line: line breaks inside a value are shown as \r and \n.
QString oneLine(QString text) {
  text.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
  text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
  return text;
}

QString describe(const QString& file, const script::Error& error) {
  return QStringLiteral("%1: line %2, column %3: %4 %5: %6")
      .arg(file)
      .arg(error.line)
      .arg(error.column)
      .arg(error.kind == script::Error::Kind::Syntax ? QStringLiteral("syntax error")
                                                     : QStringLiteral("runtime error"))
      .arg(error.number)
      .arg(error.description);
}

} // namespace

int main(int argc, char* argv[]) {
  QTextStream out(stdout);
  QTextStream err(stderr);
  QStringList args;
  for (int i = 1; i < argc; ++i) {
    args.append(QString::fromLocal8Bit(argv[i]));
  }
  if (!args.isEmpty() &&
      (args.front() == QLatin1String("-h") || args.front() == QLatin1String("--help"))) {
    printUsage(out);
    return ExitOk;
  }
  if (args.isEmpty()) {
    printUsage(err);
    return ExitUsage;
  }
  const QString path = args.takeFirst();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    err << "cajora-script: cannot read " << path << ": " << file.errorString() << "\n";
    return ExitUsage;
  }
  const QString code = script::SourceText::fromBytes(file.readAll());

  script::Engine engine;
  const QLocale locale;
  engine.setLocale(locale);
  if (const auto added = engine.addCode(code); !added) {
    err << describe(path, added.error()) << "\n";
    return ExitScriptError;
  }
  const QStringList names = args.isEmpty() ? engine.variableNames() : args;
  int status = ExitOk;
  for (const QString& name : names) {
    const auto value = engine.evaluate(name);
    if (!value) {
      out.flush();
      err << describe(QStringLiteral("%1 (evaluating %2)").arg(path, name), value.error()) << "\n";
      err.flush();
      status = ExitScriptError;
      continue;
    }
    out << name << "=" << oneLine(value->toText(locale)) << "\n";
  }
  return status;
}
