#include "DemoSales.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include <cmath>
#include <map>
#include <vector>

namespace demo {

namespace {

using Row = std::vector<std::pair<QString, QVariant>>;

QString insertText(const QString& table, const Row& row) {
  QStringList columns;
  QStringList marks;
  for (const auto& [column, value] : row) {
    columns << QLatin1Char('"') + column + QLatin1Char('"');
    marks << QStringLiteral("?");
  }
  return QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
      .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
}

// Inserts the rows, preparing the statement again only when the columns change: the long
// benchmark sales would otherwise slow down every test that writes a demo shop.
std::expected<void, QString> insertRows(QSqlDatabase& db, const QString& table,
                                        const std::vector<Row>& rows) {
  QSqlQuery query(db);
  QString prepared;
  for (const Row& row : rows) {
    const QString text = insertText(table, row);
    if (text != prepared) {
      if (!query.prepare(text)) {
        return std::unexpected(table + QStringLiteral(": ") + query.lastError().text());
      }
      prepared = text;
    }
    for (const auto& [column, value] : row) {
      query.addBindValue(value);
    }
    if (!query.exec()) {
      return std::unexpected(table + QStringLiteral(": ") + query.lastError().text());
    }
  }
  return {};
}

std::expected<void, QString> insertRow(QSqlDatabase& db, const QString& table, const Row& row) {
  return insertRows(db, table, {row});
}

double roundCents(double value) {
  return std::round(value * 100.0) / 100.0;
}

struct DemoLine {
  double units;
  QString code;
  QString product;
  double netPrice;
  double vatRate;
};

struct DemoSale {
  qint64 code;
  QString series;
  QString date;
  QString time;
  QString seller;
  QString payment;
  double paid; // 0: exactly the total
  QStringList client;
  QString account;
  std::vector<DemoLine> lines;
  // Portuguese sales: the number of the simplified invoice issued for the sale.
  QString documentNumber = {};
};

// Lines of a long sale: units 1 to 3, two VAT rates, descriptions of every length the grid meets.
std::vector<DemoLine> sampleLines(int count) {
  std::vector<DemoLine> lines;
  lines.reserve(static_cast<std::size_t>(count));
  for (int i = 1; i <= count; ++i) {
    lines.push_back({1.0 + (i % 3), QStringLiteral("ART%1").arg(i, 3, 10, QLatin1Char('0')),
                     QStringLiteral("Artículo de muestra número %1").arg(i), 1.25 * (1 + i % 40),
                     i % 4 == 0 ? 10.0 : 21.0});
  }
  return lines;
}

// Sales for the benchmarks, Spanish, key mode 4 (code and series "A"):
//   129: 30 lines   'SINCLAVE||N|N||||||||||||129|A||4'
//   130: 1,000 lines 'SINCLAVE||N|N||||||||||||130|A||4'
std::vector<DemoSale> benchmarkSales() {
  return {{129,
           QStringLiteral("A"),
           QStringLiteral("2026-12-12"),
           QStringLiteral("09:10:00"),
           QStringLiteral("2"),
           QStringLiteral("TJ"),
           0.0,
           {QStringLiteral("B12345674"), QStringLiteral("Ferretería Hermanos Gil S.L."),
            QStringLiteral("Avenida del Puerto 40"), QStringLiteral("46021 Valencia")},
           {},
           sampleLines(30)},
          {130,
           QStringLiteral("A"),
           QStringLiteral("2026-12-12"),
           QStringLiteral("19:45:00"),
           QStringLiteral("1"),
           QStringLiteral("_EFECTIVO"),
           0.0,
           {},
           {},
           sampleLines(1000)}};
}

std::vector<DemoSale> demoSales() {
  std::vector<DemoLine> manyLines;
  for (int i = 1; i <= 42; ++i) {
    manyLines.push_back({1.0 + (i % 3), QStringLiteral("ART%1").arg(i, 3, 10, QLatin1Char('0')),
                         QStringLiteral("Artículo de muestra número %1").arg(i), 1.25 * i,
                         i % 4 == 0 ? 10.0 : 21.0});
  }
  return {
      {125,
       QStringLiteral("A"),
       QStringLiteral("2026-12-10"),
       QStringLiteral("12:31:05"),
       QStringLiteral("1"),
       QStringLiteral("_EFECTIVO"),
       50.0,
       {QStringLiteral("600123456"), QStringLiteral("Lucía Fernández Ruiz"),
        QStringLiteral("Calle Mayor 12, 3º B"), QStringLiteral("28013 Madrid")},
       QStringLiteral("Mesa 4"),
       {{2, QStringLiteral("CAF001"), QStringLiteral("Café con leche"), 1.36, 10},
        {1, QStringLiteral("TOS002"), QStringLiteral("Tostada con tomate"), 2.27, 10},
        {1, QStringLiteral("LIB010"), QStringLiteral("Libreta A5 cuadriculada"), 3.31, 21},
        {1, QStringLiteral("XXXXX900"), QStringLiteral("Varios"), 4.13, 21}}},
      {126,
       QStringLiteral("A"),
       QStringLiteral("2026-12-10"),
       QStringLiteral("13:02:44"),
       QStringLiteral("2"),
       QStringLiteral("TJ"),
       0.0,
       {QStringLiteral("B12345674"), QStringLiteral("Ferretería Hermanos Gil S.L."),
        QStringLiteral("Avenida del Puerto 40"), QStringLiteral("46021 Valencia")},
       {},
       {{3, QStringLiteral("TOR100"), QStringLiteral("Tornillo 4x40 (caja 100)"), 4.5, 21},
        {-1, QStringLiteral("TOR100"), QStringLiteral("Devolución tornillo 4x40"), 4.5, 21}}},
      {127,
       QStringLiteral("A"),
       QStringLiteral("2026-12-11"),
       QStringLiteral("18:45:00"),
       QStringLiteral("1"),
       QStringLiteral("_EFECTIVO"),
       0.0,
       {},
       {},
       manyLines},
      {128,
       QStringLiteral("FS"),
       QStringLiteral("2026-12-11"),
       QStringLiteral("10:15:30"),
       QStringLiteral("3"),
       QStringLiteral("_EFECTIVO"),
       20.0,
       {QStringLiteral("123456789"), QStringLiteral("Maria João Sousa"),
        QStringLiteral("Rua Augusta 150"), QStringLiteral("1100-053 Lisboa")},
       {},
       {{1, QStringLiteral("PAO001"), QStringLiteral("Pão de forma"), 1.65, 6},
        {2, QStringLiteral("VIN010"), QStringLiteral("Vinho verde 75 cl"), 4.07, 23},
        {1, QStringLiteral("BOL005"), QStringLiteral("Bolo de arroz"), 1.15, 13}},
       QStringLiteral("17")},
  };
}

Row saleHeader(const DemoSale& sale) {
  std::map<double, double> baseByRate;
  for (const DemoLine& line : sale.lines) {
    baseByRate[line.vatRate] += line.units * line.netPrice;
  }
  Row row = {{QStringLiteral("Codigo"), sale.code},
             {QStringLiteral("Serie"), sale.series},
             {QStringLiteral("Fecha"), sale.date},
             {QStringLiteral("hora"), sale.time},
             {QStringLiteral("TipoCobro"), sale.payment},
             {QStringLiteral("Vendedor"), sale.seller},
             {QStringLiteral("Cuenta"), sale.account},
             {QStringLiteral("Impresa"), QStringLiteral("N")},
             {QStringLiteral("ImpresaA4A5"), QStringLiteral("N")}};
  double total = 0;
  double vat = 0;
  int band = 1;
  for (const auto& [rate, base] : baseByRate) {
    const double quota = roundCents(base * rate / 100.0);
    row.push_back({QStringLiteral("Iva%1").arg(band), rate});
    row.push_back({QStringLiteral("Base%1").arg(band), roundCents(base)});
    row.push_back({QStringLiteral("CuotaIva%1").arg(band), quota});
    total += roundCents(base) + quota;
    vat += quota;
    ++band;
  }
  row.push_back({QStringLiteral("CuotaIva"), roundCents(vat)});
  row.push_back({QStringLiteral("Total"), roundCents(total)});
  row.push_back({QStringLiteral("Abonado"), sale.paid > 0 ? sale.paid : roundCents(total)});
  for (qsizetype i = 0; i < sale.client.size(); ++i) {
    row.push_back({QStringLiteral("Cliente%1").arg(i + 1), sale.client.at(i)});
  }
  if (!sale.documentNumber.isEmpty()) {
    row.push_back({QStringLiteral("codigoT"), sale.documentNumber});
  }
  return row;
}

std::expected<void, QString> insertSale(QSqlDatabase& db, const DemoSale& sale) {
  if (auto header = insertRow(db, QStringLiteral("Facturas"), saleHeader(sale)); !header) {
    return header;
  }
  std::vector<Row> rows;
  rows.reserve(sale.lines.size());
  int lineNumber = 1;
  for (const DemoLine& line : sale.lines) {
    rows.push_back({{QStringLiteral("CodigoFactura"), sale.code},
                    {QStringLiteral("Serie"), sale.series},
                    {QStringLiteral("Linea"), lineNumber++},
                    {QStringLiteral("Unidades"), line.units},
                    {QStringLiteral("CodigoProducto"), line.code},
                    {QStringLiteral("Producto"), line.product},
                    {QStringLiteral("Subtotal"), roundCents(line.units * line.netPrice)},
                    {QStringLiteral("IvaAplicado"), line.vatRate}});
  }
  return insertRows(db, QStringLiteral("FacturasLin"), rows);
}

Row setting(const QString& group, const QString& variable, const QString& value) {
  return {{QStringLiteral("Grupo"), group},
          {QStringLiteral("Variable"), variable},
          {QStringLiteral("Valor"), value}};
}

} // namespace

std::expected<void, QString> FillMainStore(QSqlDatabase& db, const QString& password) {
  const QString general = QStringLiteral("PERSONALIZACIÓN GENERAL");
  const std::vector<Row> settings = {
      setting(QStringLiteral("CLAVES"), QStringLiteral("ADMINISTRADOR"), password),
      setting(general, QStringLiteral("DECIMALES MONEDA"), QStringLiteral("2")),
      setting(general, QStringLiteral("NUMERO DECIMALES"), QStringLiteral("2")),
      setting(general, QStringLiteral("IMPRIMIR EN A4"), QStringLiteral("S")),
      setting(general, QStringLiteral("PEDIR IMPRESORA"), QStringLiteral("N")),
      // The company block of the invoice and the currency sign after the amounts.
      setting(general, QStringLiteral("TICKET 1"), QStringLiteral("Cafetería El Puerto S.L.")),
      setting(general, QStringLiteral("TICKET 2"), QStringLiteral("NIF B87654321")),
      setting(general, QStringLiteral("TICKET 3"), QStringLiteral("Paseo Marítimo 7")),
      setting(general, QStringLiteral("TICKET 4"), QStringLiteral("28001 Madrid")),
      setting(general, QStringLiteral("ABREVIATURA MONEDA"), QStringLiteral("€")),
  };
  const std::vector<Row> sellers = {
      {{QStringLiteral("Codigo"), QStringLiteral("1")},
       {QStringLiteral("Nombre"), QStringLiteral("Ana García")}},
      {{QStringLiteral("Codigo"), QStringLiteral("2")},
       {QStringLiteral("Nombre"), QStringLiteral("Javier Ortiz")}},
      {{QStringLiteral("Codigo"), QStringLiteral("3")},
       {QStringLiteral("Nombre"), QStringLiteral("João Pereira")}},
  };
  const std::vector<Row> payments = {
      {{QStringLiteral("Codigo"), QStringLiteral("TJ")},
       {QStringLiteral("Nombre"), QStringLiteral("Tarjeta")}},
      {{QStringLiteral("Codigo"), QStringLiteral("BZ")},
       {QStringLiteral("Nombre"), QStringLiteral("Bizum")}},
  };
  const std::vector<Row> tariffs = {
      {{QStringLiteral("Artículo"), QStringLiteral("CAF001")},
       {QStringLiteral("Tarifa"), QStringLiteral("TERRAZA")},
       {QStringLiteral("Precio"), 1.5}},
      {{QStringLiteral("Artículo"), QStringLiteral("TOS002")},
       {QStringLiteral("Tarifa"), QStringLiteral("TERRAZA")},
       {QStringLiteral("Precio"), 2.5}},
  };
  for (const auto& [table, rows] : {std::pair{QStringLiteral("Config"), settings},
                                    std::pair{QStringLiteral("Usuarios"), sellers},
                                    std::pair{QStringLiteral("Pagos"), payments},
                                    std::pair{QStringLiteral("TarifasLin"), tariffs}}) {
    if (auto inserted = insertRows(db, table, rows); !inserted) {
      return inserted;
    }
  }
  for (const auto& sales : {demoSales(), benchmarkSales()}) {
    for (const DemoSale& sale : sales) {
      if (auto inserted = insertSale(db, sale); !inserted) {
        return inserted;
      }
    }
  }
  return {};
}

std::expected<void, QString> FillDataStore(QSqlDatabase& db) {
  const std::vector<Row> articles = {
      {{QStringLiteral("Artículo"), QStringLiteral("CAF001")},
       {QStringLiteral("Descripción"), QStringLiteral("Café con leche")},
       {QStringLiteral("PVPGralSinIVAEu"), 1.36}},
      {{QStringLiteral("Artículo"), QStringLiteral("TOS002")},
       {QStringLiteral("Descripción"), QStringLiteral("Tostada con tomate")},
       {QStringLiteral("PVPGralSinIVAEu"), 2.27}},
      {{QStringLiteral("Artículo"), QStringLiteral("LIB010")},
       {QStringLiteral("Descripción"), QStringLiteral("Libreta A5 cuadriculada")},
       {QStringLiteral("PVPGralSinIVAEu"), 3.31}},
      {{QStringLiteral("Artículo"), QStringLiteral("TOR100")},
       {QStringLiteral("Descripción"), QStringLiteral("Tornillo 4x40, caja de 100")},
       {QStringLiteral("PVPGralSinIVAEu"), 4.5}},
      {{QStringLiteral("Artículo"), QStringLiteral("PAO001")},
       {QStringLiteral("Descripción"), QStringLiteral("Pão de forma")},
       {QStringLiteral("PVPGralSinIVAEu"), 1.65}},
  };
  const std::vector<Row> clients = {
      {{QStringLiteral("Cliente"), 1},
       {QStringLiteral("Libre1"), QStringLiteral("600123456")},
       {QStringLiteral("Libre2"), QStringLiteral("Lucía Fernández Ruiz")},
       {QStringLiteral("Libre3"), QStringLiteral("Calle Mayor 12, 3º B")},
       {QStringLiteral("Libre4"), QStringLiteral("28013 Madrid")},
       {QStringLiteral("Observaciones"), QStringLiteral("Prefiere factura en A5")}},
      {{QStringLiteral("Cliente"), 2},
       {QStringLiteral("Libre1"), QStringLiteral("B12345674")},
       {QStringLiteral("Libre2"), QStringLiteral("Ferretería Hermanos Gil S.L.")},
       {QStringLiteral("Libre3"), QStringLiteral("Avenida del Puerto 40")},
       {QStringLiteral("Libre4"), QStringLiteral("46021 Valencia")},
       {QStringLiteral("email"), QStringLiteral("compras@ferreteriagil.example")}},
      {{QStringLiteral("Cliente"), 3},
       {QStringLiteral("Libre1"), QStringLiteral("123456789")},
       {QStringLiteral("Libre2"), QStringLiteral("Maria João Sousa")},
       {QStringLiteral("Libre3"), QStringLiteral("Rua Augusta 150")},
       {QStringLiteral("Libre4"), QStringLiteral("1100-053 Lisboa")},
       {QStringLiteral("Libre5"), QStringLiteral("PT")}},
      {{QStringLiteral("Cliente"), 4},
       {QStringLiteral("Libre1"), QStringLiteral("611222333")},
       {QStringLiteral("Libre2"), QStringLiteral("Pedro Sanz")},
       {QStringLiteral("Observaciones"), QStringLiteral("BAJA desde 2025")}},
  };
  if (auto inserted = insertRows(db, QStringLiteral("Artículos"), articles); !inserted) {
    return inserted;
  }
  return insertRows(db, QStringLiteral("Clientes"), clients);
}

std::expected<void, QString> FillProfileStore(QSqlDatabase& db) {
  const QString local = QStringLiteral("PERSONALIZACIÓN LOCAL");
  return insertRows(db, QStringLiteral("Config"),
                    {setting(QStringLiteral("PERSONALIZACIÓN GENERAL"),
                             QStringLiteral("ANCHO TEXTO TICKET"), QStringLiteral("40")),
                     setting(local, QStringLiteral("ALTO CLIENTE"), QStringLiteral("600"))});
}

} // namespace demo
