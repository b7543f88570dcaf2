/*
 * Finds a layout file in the application folder, reads it up to a size cap, and runs its script in
 * a fresh engine when the run is started. Any failure to read, compile or run becomes a
 * LayoutFileError. On the first apply, a LayoutFileApplier reads each variable through read(),
 * which evaluates it once and keeps the result, text or error, in m_values. The engine is then
 * released, so later applies are served only from the kept values. The targets that are applied,
 * and their order, come from applyBand and the target tables.
 */
#include "invoice/layout/LayoutFileRun.h"

#include "invoice/layout/LayoutFileApplier.h"
#include "invoice/layout/LayoutFileTargets.h"

#include "script/Engine.h"
#include "script/SourceText.h"
#include "services/Clock.h"
#include "services/FileLookup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace invoice {

namespace {

// A layout file is a few dozen lines; anything far larger is not one, and is not read whole.
constexpr qint64 LargestLayoutFile = 1024 * 1024;

const QString NotARegularFile =
    QStringLiteral("no es un fichero normal (es una carpeta, una tubería o un dispositivo)");

std::expected<QString, LayoutFileError> readCode(const QString& path, const QString& fileName) {
  // A pipe or a device would block the printing or feed it without end; a folder has no text.
  if (!QFileInfo(path).isFile()) {
    return std::unexpected(LayoutFileError{fileName, 0, NotARegularFile});
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return std::unexpected(LayoutFileError{
        fileName, 0, QStringLiteral("no se puede leer: %1").arg(file.errorString())});
  }
  // Reading one byte past the cap tells an oversize file from one of exactly LargestLayoutFile
  // bytes without reading it whole: 1048576 bytes pass and 1048577 are refused.
  const QByteArray bytes = file.read(LargestLayoutFile + 1);
  if (bytes.size() > LargestLayoutFile) {
    return std::unexpected(
        LayoutFileError{fileName, 0,
                        QStringLiteral("ocupa más de %1 bytes y no parece un archivo de diseño")
                            .arg(LargestLayoutFile)});
  }
  return script::SourceText::fromBytes(bytes);
}

// A folder of the file's name, which the lookup of files passes over.
bool folderNamed(const QString& applicationFolder, const QString& fileName) {
  const QDir folder(applicationFolder);
  // Hidden folders are listed too, so a hidden folder with the file's name still counts; "." and
  // ".." are left out.
  const QStringList folders = folder.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
  return std::ranges::any_of(folders, [&fileName](const QString& entry) {
    return entry.compare(fileName, Qt::CaseInsensitive) == 0;
  });
}

// Applies one band's targets in the order its file sets them. The detail band goes labels, grid,
// separator lines, then free lines, and returns the first failure, leaving the earlier parts
// already on the page.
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
  // Reached only for a value outside the three files; nothing is applied.
  return {};
}

} // namespace

std::expected<std::optional<LayoutFileRun>, LayoutFileError>
LayoutFileRun::start(const QString& applicationFolder, LayoutFile file,
                     const LayoutFileOptions& options) {
  const QString fileName = LayoutFileName(file);
  const auto path = services::FindEntryNoCase(applicationFolder, fileName);
  if (!path) {
    // FindEntryNoCase passes over folders, so a folder bearing the file's name would otherwise
    // look like no file at all; an empty application folder skips this listing.
    if (!applicationFolder.isEmpty() && folderNamed(applicationFolder, fileName)) {
      return std::unexpected(LayoutFileError{fileName, 0, NotARegularFile});
    }
    // A missing file is not an error: the result simply holds no run.
    return std::nullopt;
  }
  auto code = readCode(*path, fileName);
  if (!code) {
    return std::unexpected(code.error());
  }
  // Each run has an engine of its own: a file that declares a procedure or a constant would
  // otherwise meet its own earlier declaration, and values left by an earlier run could stand in
  // for ones the file no longer sets.
  auto engine = std::make_unique<script::Engine>();
  engine->setLocale(options.locale);
  // The lambda keeps the clock pointer, not the clock, so the clock must outlive the engine.
  if (options.clock != nullptr) {
    engine->setClock([clock = options.clock] { return clock->now(); });
  }
  // addCode compiles and runs the script now, so a failure is reported before any value reaches
  // the page.
  if (const auto added = engine->addCode(*code); !added) {
    const script::Error& error = added.error();
    const QString kind = error.kind == script::Error::Kind::Syntax
                             ? QStringLiteral("error de sintaxis")
                             : QStringLiteral("error de ejecución");
    return std::unexpected(LayoutFileError{
        fileName, error.line,
        QStringLiteral("%1 %2: %3").arg(kind).arg(error.number).arg(error.description)});
  }
  return LayoutFileRun(file, std::move(*code), options, std::move(engine));
}

LayoutFileRun::LayoutFileRun(LayoutFile file, QString code, const LayoutFileOptions& options,
                             std::unique_ptr<script::Engine> engine)
    : m_file(file), m_fileName(LayoutFileName(file)), m_code(std::move(code)),
      m_locale(options.locale), m_engine(std::move(engine)) {}

// Defaulted here, where script::Engine is complete, because the unique_ptr member cannot be
// destroyed or move-assigned with only the header's forward declaration.
LayoutFileRun::LayoutFileRun(LayoutFileRun&&) noexcept = default;
LayoutFileRun& LayoutFileRun::operator=(LayoutFileRun&&) noexcept = default;
LayoutFileRun::~LayoutFileRun() = default;

std::expected<void, LayoutFileError> LayoutFileRun::apply(PageModel& page) {
  // The applier reads through read(), so each variable it pulls is evaluated once and kept.
  LayoutFileApplier applier(
      page, [this](const QString& variable) { return read(variable); }, m_code, m_fileName,
      m_locale);
  auto applied = applyBand(applier, m_file);
  // Released whether the band succeeded or failed. From here, read() answers only from m_values,
  // so a later apply writes the same values, or meets the same first failure, without running the
  // script.
  m_engine.reset();
  return applied;
}

std::expected<QString, LayoutFileError> LayoutFileRun::read(const QString& variable) {
  // A kept error is returned again as well, so a variable that failed once fails the same way on
  // every later apply.
  if (const auto kept = m_values.constFind(variable); kept != m_values.cend()) {
    return *kept;
  }
  if (m_engine == nullptr) {
    return QString(); // not asked for when the values were read back: the page lacks it
  }
  auto text = evaluate(variable);
  m_values.insert(variable, text);
  return text;
}

// An engine error keeps the script's line. A list has no line and gets 0. Any other value prints
// in the shop's locale.
std::expected<QString, LayoutFileError> LayoutFileRun::evaluate(const QString& variable) {
  const auto value = m_engine->evaluate(variable);
  if (!value) {
    const script::Error& error = value.error();
    return std::unexpected(LayoutFileError{m_fileName, error.line,
                                           QStringLiteral("al leer %1, error %2: %3")
                                               .arg(variable)
                                               .arg(error.number)
                                               .arg(error.description)});
  }
  if (value->isArray()) {
    return std::unexpected(
        LayoutFileError{m_fileName, 0, variable + QStringLiteral(": es una lista, no un valor")});
  }
  return value->toText(m_locale);
}

} // namespace invoice
