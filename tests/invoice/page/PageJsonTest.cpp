/*
 * Checks that WritePageJson writes a page model to a JSON file, and that an unwritable path gives
 * an error naming that path. pageWithOneOfEach builds a page with a right-aligned, bold, blue text
 * box, a hidden line with its end points, a renamed grid column and one grid row. The test parses
 * the file back and reads each value from the elements array and the grid object.
 */
#include "invoice/page/PageJson.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace invoice;

namespace {

// The grid keeps its defaults apart from one caption and one row, so the top of 1980 and the 13
// visible rows expected below come from the default grid.
PageModel pageWithOneOfEach() {
  PageModel page;
  PageElement total;
  total.name = QStringLiteral("txtTotal");
  total.kind = ElementKind::TextBox;
  total.left = 8160;
  total.top = 6600;
  total.width = 1560;
  total.height = 315;
  total.text = QStringLiteral("1.234,50");
  total.font.bold = true;
  total.foreColor = QColor(0, 0, 255);
  // borderStyle 1 is set here but is not among the values the test reads back.
  total.borderStyle = 1;
  total.alignment = TextAlignment::Right;
  page.add(total);
  PageElement free;
  free.name = QStringLiteral("LineLibre(3)");
  free.kind = ElementKind::Line;
  free.x1 = 120;
  free.y1 = 1900;
  free.x2 = 10000;
  free.y2 = 1900;
  free.borderWidth = 2;
  free.visible = false;
  page.add(free);
  LinesGrid& grid = page.grid();
  grid.columns[LinesGrid::Description].caption = QStringLiteral("Produto");
  const int row = grid.lines.appendRow();
  grid.lines.setCell(row, LinesGrid::Description, QStringLiteral("Pão de forma"));
  // separatorLines is a field of the page, but it is expected inside the JSON grid object.
  page.separatorLines = QStringLiteral("S2");
  return page;
}

TEST(PageJson, WritesEveryElementAndTheGridAsTheyStand) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("pagina.json"));
  ASSERT_TRUE(WritePageJson(pageWithOneOfEach(), path).has_value());

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QJsonParseError error;
  const QJsonObject json = QJsonDocument::fromJson(file.readAll(), &error).object();
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();

  const QJsonArray elements = json[QStringLiteral("elements")].toArray();
  // Elements are written in the order they were added: the text box first, then the line.
  ASSERT_EQ(elements.size(), 2);
  const QJsonObject total = elements[0].toObject();
  EXPECT_EQ(total[QStringLiteral("name")].toString(), QStringLiteral("txtTotal"));
  EXPECT_EQ(total[QStringLiteral("kind")].toString(), QStringLiteral("textBox"));
  EXPECT_EQ(total[QStringLiteral("left")].toInt(), 8160);
  EXPECT_EQ(total[QStringLiteral("top")].toInt(), 6600);
  EXPECT_EQ(total[QStringLiteral("text")].toString(), QStringLiteral("1.234,50"));
  EXPECT_TRUE(total[QStringLiteral("font")][QStringLiteral("bold")].toBool());
  // The color (0, 0, 255) is written as a lowercase "#rrggbb" text.
  EXPECT_EQ(total[QStringLiteral("foreColor")].toString(), QStringLiteral("#0000ff"));
  // A background color that was never set is written as null, not as a color.
  EXPECT_TRUE(total[QStringLiteral("backColor")].isNull()); // transparent
  EXPECT_EQ(total[QStringLiteral("alignment")].toString(), QStringLiteral("right"));

  const QJsonObject line = elements[1].toObject();
  EXPECT_EQ(line[QStringLiteral("kind")].toString(), QStringLiteral("line"));
  EXPECT_FALSE(line[QStringLiteral("visible")].toBool());
  EXPECT_EQ(line[QStringLiteral("x2")].toInt(), 10000);
  EXPECT_EQ(line[QStringLiteral("borderWidth")].toInt(), 2);

  const QJsonObject grid = json[QStringLiteral("grid")].toObject();
  EXPECT_EQ(grid[QStringLiteral("top")].toInt(), 1980);
  EXPECT_EQ(grid[QStringLiteral("visibleRows")].toInt(), 13);
  EXPECT_EQ(grid[QStringLiteral("separatorLines")].toString(), QStringLiteral("S2"));
  // The Description column is index 2 both in the columns array and in each row's cells.
  EXPECT_EQ(grid[QStringLiteral("columns")][2][QStringLiteral("caption")].toString(),
            QStringLiteral("Produto"));
  EXPECT_EQ(grid[QStringLiteral("rows")][0][2].toString(), QStringLiteral("Pão de forma"));
}

TEST(PageJson, AnUnwritablePathIsAnErrorNamingIt) {
  QTemporaryDir folder;
  // The subfolder is never created, so the file cannot be opened for writing.
  const QString path = folder.filePath(QStringLiteral("no-existe/pagina.json"));
  const auto written = WritePageJson(PageModel(), path);
  ASSERT_FALSE(written.has_value());
  EXPECT_TRUE(written.error().contains(path));
}

} // namespace
