// cajora-floor SHOP_FOLDER OUT.pdf: opens the shop's four embedded stores, reads a row of each,
// and writes a two-page A5 landscape PDF with a few texts, boxes and lines. Uses nothing of the
// tool, so the printing runs can be measured against it.
#include <QDir>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstdio>

namespace {

bool OpenStore(const QString& name, const QString& path, const QString& table) {
  QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
  database.setDatabaseName(path);
  if (!database.open()) {
    return false;
  }
  QSqlQuery query(QStringLiteral("SELECT * FROM %1 LIMIT 1").arg(table), database);
  return query.isActive();
}

void PaintPage(QPainter& painter, const QRectF& area, int page) {
  painter.drawRect(area.adjusted(10, 10, -10, -10));
  for (int row = 0; row < 14; ++row) {
    const double y = area.top() + 400 + row * 300;
    painter.drawLine(QPointF(area.left() + 100, y), QPointF(area.right() - 100, y));
    painter.drawText(QPointF(area.left() + 200, y - 60),
                     QStringLiteral("Artículo de muestra %1").arg(page * 14 + row));
  }
}

} // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: cajora-floor SHOP_FOLDER OUT.pdf\n");
    return 2;
  }
  const QDir shop(QString::fromLocal8Bit(argv[1]));
  const QString settings = QStringLiteral("Config");
  const bool opened =
      OpenStore(QStringLiteral("principal"), shop.filePath(QStringLiteral("qbx.sqlite")),
                settings) &&
      OpenStore(QStringLiteral("data"), shop.filePath(QStringLiteral("data.sqlite")),
                QStringLiteral("Clientes")) &&
      OpenStore(QStringLiteral("profile"), shop.filePath(QStringLiteral("work/profile.sqlite")),
                settings) &&
      OpenStore(QStringLiteral("master"), shop.filePath(QStringLiteral("master.sqlite")), settings);
  if (!opened) {
    std::fprintf(stderr, "cannot open the shop's stores\n");
    return 1;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromLocal8Bit(argv[2]));
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                                    QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
  QPainter painter;
  if (!painter.begin(&printer)) {
    return 1;
  }
  const QRectF area(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
  PaintPage(painter, area, 0);
  printer.newPage();
  PaintPage(painter, area, 1);
  return painter.end() ? 0 : 1;
}
