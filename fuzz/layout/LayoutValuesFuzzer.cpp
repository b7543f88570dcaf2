// libFuzzer entry: the values a layout file's variables hold, written onto the design page as the
// three files do. The first byte picks the locale numbers are read in; the rest is lines
// "name=value", the value each variable gives when read back (a name not listed is unset). Every
// band is applied whatever the others gave. Nothing may crash, and whatever was accepted must
// leave a page that can be printed: sizes not negative, font sizes in range, and a grid with at
// least one row of lines on the page.

#include "invoice/layout/LayoutFileApplier.h"
#include "invoice/layout/LayoutFileTargets.h"
#include "invoice/page/DesignPage.h"

#include <QHash>
#include <QLocale>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const QLocale& pickLocale(std::uint8_t selector) {
  static const QLocale locales[] = {
      QLocale::c(),
      QLocale(QLocale::Spanish, QLocale::Spain),
      QLocale(QLocale::Portuguese, QLocale::Portugal),
      QLocale(QLocale::English, QLocale::UnitedStates),
  };
  return locales[selector % 4];
}

QHash<QString, QString> valuesOf(const QString& text) {
  QHash<QString, QString> values;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals > 0) {
      values.insert(line.left(equals).trimmed().toLower(), line.mid(equals + 1));
    }
  }
  return values;
}

void check(bool property) {
  if (!property) {
    std::abort();
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > 4096) {
    return 0;
  }
  const QLocale& locale = pickLocale(data[0]);
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  const QHash<QString, QString> values = valuesOf(text);
  static const invoice::PageModel design = invoice::CreateDesignPage();
  invoice::PageModel page = design;
  const auto read =
      [&values](const QString& variable) -> std::expected<QString, invoice::LayoutFileError> {
    return values.value(variable.toLower());
  };
  invoice::LayoutFileApplier applier(page, read, text, QStringLiteral("fuzz.txt"), locale);
  static_cast<void>(applier.applyElements(invoice::HeaderLayoutTargets()));
  static_cast<void>(applier.applyElements(invoice::FreeLabelTargets()));
  static_cast<void>(applier.applyGridBox());
  static_cast<void>(applier.applySeparatorLines());
  static_cast<void>(applier.applyFreeLines(invoice::FreeLineTargets()));
  static_cast<void>(applier.applyElements(invoice::FooterLayoutTargets()));

  for (const invoice::PageElement& element : page.elements()) {
    check(element.width >= 0 && element.height >= 0);
    check(element.font.size > 0 && element.font.size <= 2160);
    check(element.borderStyle == 0 || element.borderStyle == 1);
  }
  const invoice::LinesGrid& grid = page.grid();
  check(grid.visibleRows() >= 1);
  check(grid.top + grid.headerHeight() >= 0 && grid.left < page.panelWidth && grid.right() > 0);
  return 0;
}
