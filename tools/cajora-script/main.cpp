// cajora-script: checks a layout file the way the application runs it and
// prints the values it gives, so shop staff can test a file before using it.
// With --invoice it also checks the file's names against the invoice page.

#include "invoice/layout/LayoutFileCheck.h"

#include "script/Engine.h"
#include "script/SourceText.h"

#include <QFile>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

constexpr int ExitOk = 0;
constexpr int ExitScriptError = 1;
constexpr int ExitUsage = 2;

void printUsage(QTextStream& out) {
  out << "Usage: cajora-script FILE [NAME...]\n"
         "       cajora-script --invoice [--file-kind C|D|P] FILE...\n"
         "Runs the layout file FILE and prints NAME=value for each NAME,\n"
         "or for every variable of the file when no NAME is given.\n"
         "With --invoice, runs each FILE and prints FILE:LINE:COLUMN: message for\n"
         "each variable naming an element the page lacks, a property word that does\n"
         "not exist, or an element another layout file applies. The file's kind comes\n"
         "from its name (A4A5personalizadaC.txt, D or P) or from --file-kind.\n"
         "Errors go to standard error with their line and column.\n"
         "Exit status: 0 ok, 1 error in the file, 2 usage error or unreadable file.\n";
}

std::optional<QString> readCode(const QString& path, QTextStream& err) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    err << "cajora-script: cannot read " << path << ": " << file.errorString() << "\n";
    return std::nullopt;
  }
  return script::SourceText::fromBytes(file.readAll());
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

struct InvoiceCommand {
  std::optional<invoice::LayoutFile> kind; // from --file-kind; otherwise each file's name
  QStringList files;
};

std::optional<InvoiceCommand> parseInvoiceCommand(QStringList args, QTextStream& err) {
  const QString kindOption = QStringLiteral("--file-kind");
  InvoiceCommand command;
  while (!args.isEmpty()) {
    QString arg = args.takeFirst();
    if (arg != kindOption && !arg.startsWith(kindOption + QLatin1Char('='))) {
      command.files.append(arg);
      continue;
    }
    QString letter;
    if (arg == kindOption) {
      letter = args.isEmpty() ? QString() : args.takeFirst();
    } else {
      letter = arg.mid(kindOption.size() + 1);
    }
    command.kind = invoice::LayoutFileCheck::fileOfLetter(letter);
    if (!command.kind) {
      err << "cajora-script: --file-kind takes C, D or P, not \"" << letter << "\"\n";
      return std::nullopt;
    }
  }
  if (command.files.isEmpty()) {
    printUsage(err);
    return std::nullopt;
  }
  return command;
}

// Runs one file and checks its names; true when nothing was reported.
bool checkInvoiceFile(const QString& path, const QString& code, invoice::LayoutFile kind,
                      QTextStream& out, QTextStream& err) {
  script::Engine engine;
  engine.setLocale(QLocale());
  const auto added = engine.addCode(code);
  if (!added) {
    err << describe(path, added.error()) << "\n";
    if (added.error().kind == script::Error::Kind::Syntax) {
      return false; // nothing parsed, so no names to look at
    }
  }
  // A run that stops part-way still has its names checked: both faults are worth fixing at once.
  const auto findings = invoice::LayoutFileCheck(kind).check(code);
  for (const invoice::LayoutFinding& finding : findings) {
    out << path << ":" << finding.line << ":" << finding.column << ": " << finding.message << "\n";
  }
  return added.has_value() && findings.empty();
}

int checkInvoiceFiles(const QStringList& args, QTextStream& out, QTextStream& err) {
  const auto command = parseInvoiceCommand(args, err);
  if (!command) {
    return ExitUsage;
  }
  bool unchecked = false; // a file of no known kind, or one that cannot be read
  bool reported = false;
  for (const QString& path : command->files) {
    const auto kind = command->kind ? command->kind : invoice::LayoutFileCheck::fileNamed(path);
    if (!kind) {
      err << "cajora-script: cannot tell which layout file " << path
          << " is: name it A4A5personalizadaC.txt, A4A5personalizadaD.txt or "
             "A4A5personalizadaP.txt, or give --file-kind C|D|P\n";
      unchecked = true;
      continue;
    }
    const auto code = readCode(path, err);
    if (!code) {
      unchecked = true;
      continue;
    }
    reported = !checkInvoiceFile(path, *code, *kind, out, err) || reported;
    // Keeps each file's errors beside its findings on a terminal.
    out.flush();
    err.flush();
  }
  if (unchecked) {
    return ExitUsage;
  }
  return reported ? ExitScriptError : ExitOk;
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
  if (args.front() == QLatin1String("--invoice")) {
    args.removeFirst();
    return checkInvoiceFiles(args, out, err);
  }
  const QString path = args.takeFirst();
  const auto read = readCode(path, err);
  if (!read) {
    return ExitUsage;
  }
  const QString& code = *read;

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
