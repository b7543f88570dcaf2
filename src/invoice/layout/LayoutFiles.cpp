#include "invoice/layout/LayoutFiles.h"

#include "invoice/layout/LayoutFileApplier.h"
#include "invoice/layout/LayoutFileTargets.h"

#include "script/Engine.h"
#include "script/SourceText.h"
#include "services/Clock.h"
#include "services/FileLookup.h"

#include <QDebug>
#include <QFile>

#include <array>

namespace invoice {

namespace {

// A layout file is a few dozen lines; anything far larger is not one, and is not read whole.
constexpr qint64 LargestLayoutFile = 1024 * 1024;

std::expected<QString, LayoutFileError> readCode(const QString& path, const QString& fileName) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return std::unexpected(LayoutFileError{
        fileName, 0, QStringLiteral("no se puede leer: %1").arg(file.errorString())});
  }
  const QByteArray bytes = file.read(LargestLayoutFile + 1);
  if (bytes.size() > LargestLayoutFile) {
    return std::unexpected(
        LayoutFileError{fileName, 0,
                        QStringLiteral("ocupa más de %1 bytes y no parece un archivo de diseño")
                            .arg(LargestLayoutFile)});
  }
  return script::SourceText::fromBytes(bytes);
}

std::expected<void, LayoutFileError> applyBand(LayoutFileApplier& applier, LayoutFile file) {
  switch (file) {
  case LayoutFile::Header:
    return applier.applyElements(HeaderLayoutTargets());
  case LayoutFile::Detail:
    if (auto labels = applier.applyElements(FreeLabelTargets()); !labels) {
      return labels;
    }
    if (auto grid = applier.applyGridBox(); !grid) {
      return grid;
    }
    if (auto separators = applier.applySeparatorLines(); !separators) {
      return separators;
    }
    return applier.applyFreeLines(FreeLineTargets());
  case LayoutFile::Footer:
    return applier.applyElements(FooterLayoutTargets());
  }
  return {};
}

} // namespace

QString LayoutFileName(LayoutFile file) {
  switch (file) {
  case LayoutFile::Header:
    return QStringLiteral("A4A5personalizadaC.txt");
  case LayoutFile::Detail:
    return QStringLiteral("A4A5personalizadaD.txt");
  case LayoutFile::Footer:
    return QStringLiteral("A4A5personalizadaP.txt");
  }
  return {};
}

std::expected<void, LayoutFileError> ApplyLayoutFile(PageModel& page,
                                                     const QString& applicationFolder,
                                                     LayoutFile file,
                                                     const LayoutFileOptions& options) {
  const QString fileName = LayoutFileName(file);
  const auto path = services::FindFileNoCase(applicationFolder, fileName);
  if (!path) {
    return {};
  }
  const auto code = readCode(*path, fileName);
  if (!code) {
    return std::unexpected(code.error());
  }
  // A fresh engine at every printing: a file that declares a procedure or a constant would
  // otherwise meet its own earlier declaration the second time, and values left by the last
  // printing could stand in for ones the file no longer sets.
  script::Engine engine;
  engine.setLocale(options.locale);
  if (options.clock != nullptr) {
    engine.setClock([clock = options.clock] { return clock->now(); });
  }
  if (const auto added = engine.addCode(*code); !added) {
    const script::Error& error = added.error();
    const QString kind = error.kind == script::Error::Kind::Syntax
                             ? QStringLiteral("error de sintaxis")
                             : QStringLiteral("error de ejecución");
    return std::unexpected(LayoutFileError{
        fileName, error.line,
        QStringLiteral("%1 %2: %3").arg(kind).arg(error.number).arg(error.description)});
  }
  LayoutFileApplier applier(page, engine, *code, fileName, options.locale);
  return applyBand(applier, file);
}

void ApplyLayoutFiles(PageModel& page, const QString& applicationFolder,
                      const LayoutFileOptions& options) {
  constexpr std::array<LayoutFile, 3> order{LayoutFile::Header, LayoutFile::Detail,
                                            LayoutFile::Footer};
  for (const LayoutFile file : order) {
    if (const auto applied = ApplyLayoutFile(page, applicationFolder, file, options); !applied) {
      qWarning().noquote() << applied.error().toString();
    }
  }
}

} // namespace invoice
