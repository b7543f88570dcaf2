/*
 * Turns the page model into a JSON object with three parts: the panel's size and background, the
 * elements in the order the page yields them, and the lines grid with its columns and rows. A line
 * carries only its end points, width and colour. Every other element carries its box, text, font,
 * colours, border and alignment. `WritePageJson` writes that object indented through a QSaveFile,
 * so a failed write leaves any earlier file at the path in place. It checks the target path before
 * opening and again before committing.
 */
#include "invoice/page/PageJson.h"

#include "services/FileKind.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace invoice {

namespace {

// Every enumerator has a case. The empty return after the switch only covers values outside the
// enum.
QString kindName(ElementKind kind) {
  switch (kind) {
  case ElementKind::Label:
    return QStringLiteral("label");
  case ElementKind::TextBox:
    return QStringLiteral("textBox");
  case ElementKind::Button:
    return QStringLiteral("button");
  case ElementKind::Picture:
    return QStringLiteral("picture");
  case ElementKind::Line:
    return QStringLiteral("line");
  }
  return {};
}

QString alignmentName(TextAlignment alignment) {
  switch (alignment) {
  case TextAlignment::Left:
    return QStringLiteral("left");
  case TextAlignment::Right:
    return QStringLiteral("right");
  case TextAlignment::Center:
    return QStringLiteral("center");
  }
  return {};
}

// "#rrggbb"; null for a transparent background.
QJsonValue colorJson(const QColor& color) {
  // An invalid colour becomes JSON null, which is how a transparent back colour reads. HexRgb
  // drops any alpha channel.
  return color.isValid() ? QJsonValue(color.name(QColor::HexRgb)) : QJsonValue();
}

// Only name, size, bold, italic and underline are written; weight, charset and strikethrough are
// left out of the JSON.
QJsonObject fontJson(const FontSpec& font) {
  return {{QStringLiteral("name"), font.name},
          {QStringLiteral("size"), font.size},
          {QStringLiteral("bold"), font.bold},
          {QStringLiteral("italic"), font.italic},
          {QStringLiteral("underline"), font.underline}};
}

QJsonObject elementJson(const PageElement& element) {
  QJsonObject json{{QStringLiteral("name"), element.name},
                   {QStringLiteral("kind"), kindName(element.kind)},
                   {QStringLiteral("visible"), element.visible}};
  // A line returns here, so its box, text, font, border style and alignment are never written,
  // even when set.
  if (element.isLine()) {
    json.insert(QStringLiteral("x1"), element.x1);
    json.insert(QStringLiteral("y1"), element.y1);
    json.insert(QStringLiteral("x2"), element.x2);
    json.insert(QStringLiteral("y2"), element.y2);
    json.insert(QStringLiteral("borderWidth"), element.borderWidth);
    json.insert(QStringLiteral("foreColor"), colorJson(element.foreColor));
    return json;
  }
  json.insert(QStringLiteral("left"), element.left);
  json.insert(QStringLiteral("top"), element.top);
  json.insert(QStringLiteral("width"), element.width);
  json.insert(QStringLiteral("height"), element.height);
  json.insert(QStringLiteral("text"), element.text);
  json.insert(QStringLiteral("locked"), element.locked);
  json.insert(QStringLiteral("font"), fontJson(element.font));
  json.insert(QStringLiteral("foreColor"), colorJson(element.foreColor));
  json.insert(QStringLiteral("backColor"), colorJson(element.backColor));
  json.insert(QStringLiteral("borderStyle"), element.borderStyle);
  json.insert(QStringLiteral("alignment"), alignmentName(element.alignment));
  return json;
}

// Columns are written in array order, units through tax rate. Head alignment and divider style are
// not written.
QJsonArray columnsJson(const LinesGrid& grid) {
  QJsonArray columns;
  for (const GridColumn& column : grid.columns) {
    columns.append(QJsonObject{{QStringLiteral("caption"), column.caption},
                               {QStringLiteral("width"), column.width},
                               {QStringLiteral("alignment"), alignmentName(column.alignment)},
                               {QStringLiteral("visible"), column.visible}});
  }
  return columns;
}

// Each row has exactly columnCount cells, because the table pads rows when they are appended. An
// empty table gives an empty array.
QJsonArray rowsJson(const LinesTable& lines) {
  QJsonArray rows;
  for (int row = 0; row < lines.rowCount(); ++row) {
    QJsonArray cells;
    for (int column = 0; column < lines.columnCount(); ++column) {
      cells.append(lines.cell(row, column));
    }
    rows.append(cells);
  }
  return rows;
}

// The grid has no PageElement entry, so its name "dbg" is written here as a literal. visibleRows
// is computed at write time from the current height and header band.
QJsonObject gridJson(const PageModel& page) {
  const LinesGrid& grid = page.grid();
  return {{QStringLiteral("name"), QStringLiteral("dbg")},
          {QStringLiteral("left"), grid.left},
          {QStringLiteral("top"), grid.top},
          {QStringLiteral("width"), grid.width},
          {QStringLiteral("height"), grid.height},
          {QStringLiteral("visible"), grid.visible},
          {QStringLiteral("font"), fontJson(grid.font)},
          {QStringLiteral("headFont"), fontJson(grid.headFont)},
          {QStringLiteral("columns"), columnsJson(grid)},
          {QStringLiteral("visibleRows"), grid.visibleRows()},
          {QStringLiteral("rowHeight"), grid.rowHeight},
          {QStringLiteral("separatorLines"), page.separatorLines},
          {QStringLiteral("rows"), rowsJson(grid.lines)}};
}

} // namespace

// Elements appear in the array in the order page.elements() iterates them.
QJsonObject PageJson(const PageModel& page) {
  QJsonArray elements;
  for (const PageElement& element : page.elements()) {
    elements.append(elementJson(element));
  }
  return {{QStringLiteral("panel"),
           QJsonObject{{QStringLiteral("width"), page.panelWidth},
                       {QStringLiteral("height"), page.panelHeight},
                       {QStringLiteral("background"), colorJson(page.background)}}},
          {QStringLiteral("elements"), elements},
          {QStringLiteral("grid"), gridJson(page)}};
}

std::expected<void, QString> WritePageJson(const PageModel& page, const QString& path) {
  // The finished file is renamed into place: over a device or a pipe that would replace it.
  if (auto usable = services::CheckOutputFile(path); !usable) {
    return std::unexpected(usable.error());
  }
  QSaveFile file(path);
  // When opening fails, the error names the path and gives Qt's reason, and nothing has been
  // written.
  if (!file.open(QIODevice::WriteOnly)) {
    return std::unexpected(QStringLiteral("%1: %2").arg(path, file.errorString()));
  }
  // The write's result is not checked here. QSaveFile remembers a failed write, and commit then
  // returns false.
  file.write(QJsonDocument(PageJson(page)).toJson(QJsonDocument::Indented));
  // Checked again just before the rename, for a file put there while the page was written.
  if (auto usable = services::CheckOutputFile(path); !usable) {
    // After cancelWriting the temporary file is discarded instead of renamed, so the path keeps
    // whatever it held before.
    file.cancelWriting();
    return std::unexpected(usable.error());
  }
  if (!file.commit()) {
    return std::unexpected(QStringLiteral("%1: %2").arg(path, file.errorString()));
  }
  // Success carries no value; the caller only needs to know there was no error.
  return {};
}

} // namespace invoice
