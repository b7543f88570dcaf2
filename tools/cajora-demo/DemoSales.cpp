#include "DemoSales.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace demo {

namespace {

const QString TicketBaiFolder = QStringLiteral("TBAI");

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
  // Further header columns: invoice number and date, credit-note link, TicketBAI texts...
  Row extra = {};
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

// The TicketBAI sale's key and identifier; the QR text is added once the sale's total is known.
DemoTicketBai ticketBaiKey() {
  DemoTicketBai signature;
  signature.series = QStringLiteral("TB");
  signature.code = 134;
  signature.identifier = QStringLiteral("TBAI-B87654321-121226-Xk3pQ9vLm2ZaR-047");
  return signature;
}

// The sales that show the other modes of the page, one each (the demo listing names them).
DemoSale portugueseInvoice() {
  return {.code = 131,
          .series = QStringLiteral("FT"),
          .date = QStringLiteral("2026-12-12"),
          .time = QStringLiteral("11:20:00"),
          .seller = QStringLiteral("3"),
          .payment = QStringLiteral("TJ"),
          .paid = 0.0,
          .client = {QStringLiteral("509876543"), QStringLiteral("Pastelaria Aurora, Lda."),
                     QStringLiteral("Rua de Santa Catarina 210")},
          .account = {},
          .lines = {{12, QStringLiteral("PAS001"), QStringLiteral("Pastel de nata"), 0.95, 13},
                    {6, QStringLiteral("BOL005"), QStringLiteral("Bolo de arroz"), 1.15, 13},
                    {2, QStringLiteral("CAF050"), QStringLiteral("Café em grão 1 kg"), 14.5, 23},
                    {1, QStringLiteral("SER900"), QStringLiteral("Entrega ao domicílio"), 5.0, 23}},
          .documentNumber = QStringLiteral("20"),
          .extra = {{QStringLiteral("CodigoDeFactura"), 42},
                    {QStringLiteral("FechaDeFactura"), QStringLiteral("2026-12-12")},
                    {QStringLiteral("HoraDeFactura"), QStringLiteral("11:24:10")},
                    {QStringLiteral("Cliente4"), QStringLiteral("4000-447 Porto")},
                    {QStringLiteral("Cliente5"), QStringLiteral("Portugal")}}};
}

DemoSale portugueseCancelled() {
  return {.code = 132,
          .series = QStringLiteral("FS"),
          .date = QStringLiteral("2026-12-12"),
          .time = QStringLiteral("12:05:00"),
          .seller = QStringLiteral("3"),
          .payment = QStringLiteral("_ANULADA"),
          .paid = 0.0,
          .client = {QStringLiteral("123456789"), QStringLiteral("Maria João Sousa"),
                     QStringLiteral("Rua Augusta 150")},
          .account = {},
          .lines = {{2, QStringLiteral("VIN010"), QStringLiteral("Vinho verde 75 cl"), 4.07, 23}},
          .documentNumber = QStringLiteral("18"),
          .extra = {{QStringLiteral("Cliente4"), QStringLiteral("1100-053 Lisboa")}}};
}

DemoSale portugueseRefund() {
  return {.code = 133,
          .series = QStringLiteral("NC"),
          .date = QStringLiteral("2026-12-12"),
          .time = QStringLiteral("17:40:00"),
          .seller = QStringLiteral("3"),
          .payment = QStringLiteral("_DEVOLUCION"),
          .paid = 0.0,
          .client = {QStringLiteral("123456789"), QStringLiteral("Maria João Sousa"),
                     QStringLiteral("Rua Augusta 150")},
          .account = {},
          .lines = {{-1, QStringLiteral("VIN010"), QStringLiteral("Vinho verde 75 cl"), 4.07, 23}},
          .documentNumber = QStringLiteral("19"),
          .extra = {{QStringLiteral("codigoNC"), QStringLiteral("3")},
                    {QStringLiteral("Cliente4"), QStringLiteral("1100-053 Lisboa")}}};
}

// A Portuguese sale of 2012, before the certified numbering, not yet made a document: printing it
// numbers and signs it as a cash-sale document.
DemoSale portugueseOlderSale() {
  return {.code = 136,
          .series = QStringLiteral("P"),
          .date = QStringLiteral("2012-11-20"),
          .time = QStringLiteral("10:15:00"),
          .seller = QStringLiteral("3"),
          .payment = QStringLiteral("TJ"),
          .paid = 0.0,
          .client = {QStringLiteral("501964843"), QStringLiteral("Café Central, Lda."),
                     QStringLiteral("Praça da Liberdade 5")},
          .account = {},
          .lines = {{4, QStringLiteral("PAS001"), QStringLiteral("Pastel de nata"), 0.95, 13},
                    {1, QStringLiteral("CAF050"), QStringLiteral("Café em grão 1 kg"), 14.5, 23}},
          .documentNumber = {},
          .extra = {{QStringLiteral("Cliente4"), QStringLiteral("4000-322 Porto")}}};
}

DemoSale ticketBaiSale() {
  const DemoTicketBai signature = ticketBaiKey();
  return {
      .code = signature.code,
      .series = signature.series,
      .date = QStringLiteral("2026-12-12"),
      .time = QStringLiteral("13:15:00"),
      .seller = QStringLiteral("2"),
      .payment = QStringLiteral("TJ"),
      .paid = 0.0,
      .client = {},
      .account = {},
      .lines = {{2, QStringLiteral("TXA001"), QStringLiteral("Txakoli Getariako 75 cl"), 9.5, 21},
                {1, QStringLiteral("IDI002"), QStringLiteral("Queso Idiazabal 500 g"), 11.8, 10},
                {4, QStringLiteral("PIN003"), QStringLiteral("Pintxo variado"), 2.2, 10}},
      .documentNumber = {},
      .extra = {{QStringLiteral("TicketBai1"), signature.identifier},
                // The client as the signing program recorded it, a middle dot between lines.
                {QStringLiteral("TicketBai3"),
                 QStringLiteral("B95123456·Bodegas Txakoli Arretxe S.L.·Kale Nagusia 3·"
                                "48005 Bilbao")}}};
}

// Sale 135, a table's bill: two rounds kept as pre-tickets, then the sale, edited twice since
// (both earlier versions are archived).
const QString TableSaleDate = QStringLiteral("2026-12-12");

DemoSale tableSale(const QString& time, const QStringList& client, std::vector<DemoLine> lines) {
  return {.code = 135,
          .series = QStringLiteral("A"),
          .date = TableSaleDate,
          .time = time,
          .seller = QStringLiteral("1"),
          .payment = QStringLiteral("_EFECTIVO"),
          .paid = 0.0,
          .client = client,
          .account = QStringLiteral("Mesa 7"),
          .lines = std::move(lines)};
}

const DemoLine Menu{2, QStringLiteral("MEN001"), QStringLiteral("Menú del día"), 12.73, 10};
const DemoLine Water{2, QStringLiteral("AGU001"), QStringLiteral("Agua mineral 50 cl"), 1.36, 10};
const DemoLine Coffee{2, QStringLiteral("CAF001"), QStringLiteral("Café con leche"), 1.36, 10};
const DemoLine Dessert{1, QStringLiteral("POS004"), QStringLiteral("Tarta de queso"), 3.64, 10};

const QStringList TableClient = {
    QStringLiteral("B11223344"), QStringLiteral("Estudio Navarro Arquitectos S.L."),
    QStringLiteral("Calle del Prado 21"), QStringLiteral("28014 Madrid")};

DemoSale tableSaleNow() {
  DemoSale sale =
      tableSale(QStringLiteral("15:02:00"), TableClient, {Menu, Water, Coffee, Dessert});
  sale.extra = {{QStringLiteral("Pretickets"), QStringLiteral("1;2")}};
  return sale;
}

std::vector<std::pair<int, DemoSale>> tableSaleVersions() {
  return {{1, tableSale(QStringLiteral("14:48:00"), {}, {Menu, Water, Coffee})},
          {2, tableSale(QStringLiteral("14:55:00"),
                        {QStringLiteral("B11223344"), QStringLiteral("Estudio Navarro")},
                        {Menu, Water, Coffee, Dessert})}};
}

std::vector<DemoSale> tablePreTickets() {
  // Each round brought one of the two bottles of water.
  DemoLine oneWater = Water;
  oneWater.units = 1;
  DemoSale first = tableSale(QStringLiteral("14:05:00"), {}, {Menu, oneWater});
  first.code = 1;
  DemoSale second = tableSale(QStringLiteral("14:40:00"), {}, {oneWater, Coffee, Dessert});
  second.code = 2;
  return {first, second};
}

struct SaleTotals {
  std::map<double, double> baseByRate;
  double vat = 0;
  double total = 0;
};

SaleTotals totalsOf(const DemoSale& sale) {
  SaleTotals totals;
  for (const DemoLine& line : sale.lines) {
    totals.baseByRate[line.vatRate] += line.units * line.netPrice;
  }
  for (const auto& [rate, base] : totals.baseByRate) {
    const double quota = roundCents(base * rate / 100.0);
    totals.total += roundCents(base) + quota;
    totals.vat += quota;
  }
  totals.vat = roundCents(totals.vat);
  totals.total = roundCents(totals.total);
  return totals;
}

Row saleHeader(const DemoSale& sale) {
  const SaleTotals totals = totalsOf(sale);
  Row row = {{QStringLiteral("Codigo"), sale.code},
             {QStringLiteral("Serie"), sale.series},
             {QStringLiteral("Fecha"), sale.date},
             {QStringLiteral("hora"), sale.time},
             {QStringLiteral("TipoCobro"), sale.payment},
             {QStringLiteral("Vendedor"), sale.seller},
             {QStringLiteral("Cuenta"), sale.account},
             {QStringLiteral("Impresa"), QStringLiteral("N")},
             {QStringLiteral("ImpresaA4A5"), QStringLiteral("N")}};
  int band = 1;
  for (const auto& [rate, base] : totals.baseByRate) {
    row.push_back({QStringLiteral("Iva%1").arg(band), rate});
    row.push_back({QStringLiteral("Base%1").arg(band), roundCents(base)});
    row.push_back({QStringLiteral("CuotaIva%1").arg(band), roundCents(base * rate / 100.0)});
    ++band;
  }
  row.push_back({QStringLiteral("CuotaIva"), totals.vat});
  row.push_back({QStringLiteral("Total"), totals.total});
  row.push_back({QStringLiteral("Abonado"), sale.paid > 0 ? sale.paid : totals.total});
  for (qsizetype i = 0; i < sale.client.size(); ++i) {
    row.push_back({QStringLiteral("Cliente%1").arg(i + 1), sale.client.at(i)});
  }
  if (!sale.documentNumber.isEmpty()) {
    row.push_back({QStringLiteral("codigoT"), sale.documentNumber});
  }
  row.insert(row.end(), sale.extra.begin(), sale.extra.end());
  return row;
}

// Where a sale is kept: the live sales, an archived version of one, or a pre-ticket.
struct SaleTables {
  QString header = QStringLiteral("Facturas");
  QString lines = QStringLiteral("FacturasLin");
  QString lineKey = QStringLiteral("CodigoFactura");
  // The archived version's number, on the header and on each line.
  std::optional<int> version = std::nullopt;
};

std::expected<void, QString> insertSale(QSqlDatabase& db, const DemoSale& sale,
                                        const SaleTables& tables = {}) {
  Row header = saleHeader(sale);
  if (tables.version) {
    header.push_back({QStringLiteral("Version"), *tables.version});
  }
  if (auto inserted = insertRow(db, tables.header, header); !inserted) {
    return inserted;
  }
  std::vector<Row> rows;
  rows.reserve(sale.lines.size());
  int lineNumber = 1;
  for (const DemoLine& line : sale.lines) {
    Row row = {{tables.lineKey, sale.code},
               {QStringLiteral("Serie"), sale.series},
               {QStringLiteral("Linea"), lineNumber++},
               {QStringLiteral("Unidades"), line.units},
               {QStringLiteral("CodigoProducto"), line.code},
               {QStringLiteral("Producto"), line.product},
               {QStringLiteral("Subtotal"), roundCents(line.units * line.netPrice)},
               {QStringLiteral("IvaAplicado"), line.vatRate}};
    if (tables.version) {
      row.push_back({QStringLiteral("Version"), *tables.version});
    }
    rows.push_back(std::move(row));
  }
  return insertRows(db, tables.lines, rows);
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
      // Where the signing program leaves the TicketBAI QR pictures, under the data folder.
      setting(general, QStringLiteral("TBAI SUBCARPETA"), TicketBaiFolder),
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
  const std::vector<DemoSale> showcase = {portugueseInvoice(), portugueseCancelled(),
                                          portugueseRefund(),  portugueseOlderSale(),
                                          ticketBaiSale(),     tableSaleNow()};
  for (const auto& sales : {demoSales(), benchmarkSales(), showcase}) {
    for (const DemoSale& sale : sales) {
      if (auto inserted = insertSale(db, sale); !inserted) {
        return inserted;
      }
    }
  }
  for (const auto& [version, sale] : tableSaleVersions()) {
    const SaleTables archived{QStringLiteral("FacturasOLD"), QStringLiteral("FacturasOLDLin"),
                              QStringLiteral("CodigoFactura"), version};
    if (auto inserted = insertSale(db, sale, archived); !inserted) {
      return inserted;
    }
  }
  for (const DemoSale& preTicket : tablePreTickets()) {
    const SaleTables preTickets{QStringLiteral("Pretickets"), QStringLiteral("PreticketsLin"),
                                QStringLiteral("CodigoPreticket")};
    if (auto inserted = insertSale(db, preTicket, preTickets); !inserted) {
      return inserted;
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
      // Known to the client file only: loading them shows the form reads the file.
      {{QStringLiteral("Cliente"), 5},
       {QStringLiteral("Libre1"), QStringLiteral("655443322")},
       {QStringLiteral("Libre2"), QStringLiteral("Carmen Ortega Vidal")},
       {QStringLiteral("Libre3"), QStringLiteral("Calle de Alcalá 85, 2º")},
       {QStringLiteral("Libre4"), QStringLiteral("28009 Madrid")}},
      {{QStringLiteral("Cliente"), 6},
       {QStringLiteral("Libre1"), QStringLiteral("232323232")},
       {QStringLiteral("Libre2"), QStringLiteral("Tiago Martins Rocha")},
       {QStringLiteral("Libre3"), QStringLiteral("Avenida da Boavista 1200")},
       {QStringLiteral("Libre4"), QStringLiteral("4100-130 Porto")},
       {QStringLiteral("Libre5"), QStringLiteral("PT")}},
  };
  if (auto inserted = insertRows(db, QStringLiteral("Artículos"), articles); !inserted) {
    return inserted;
  }
  return insertRows(db, QStringLiteral("Clientes"), clients);
}

std::expected<void, QString> FillMasterStore(QSqlDatabase& db) {
  // The shop's clients live in its client file, so the client form loads and picks from there
  // rather than from past sales.
  return insertRow(
      db, QStringLiteral("Config"),
      setting(QStringLiteral("TRASPASO CLIENTES"), QStringLiteral("HECHO"), QStringLiteral("S")));
}

std::expected<void, QString> FillProfileStore(QSqlDatabase& db, bool printsCopies) {
  const QString general = QStringLiteral("PERSONALIZACIÓN GENERAL");
  const QString local = QStringLiteral("PERSONALIZACIÓN LOCAL");
  std::vector<Row> settings = {
      setting(general, QStringLiteral("ANCHO TEXTO TICKET"), QStringLiteral("40")),
      setting(local, QStringLiteral("ALTO CLIENTE"), QStringLiteral("600"))};
  if (printsCopies) {
    settings.push_back(setting(general, QStringLiteral("SEGUNDO TICKET"), QStringLiteral("S")));
  }
  return insertRows(db, QStringLiteral("Config"), settings);
}

DemoTicketBai DemoTicketBaiSignature() {
  DemoTicketBai signature = ticketBaiKey();
  const double total = totalsOf(ticketBaiSale()).total;
  // The tax office's check address with the identifier, series, number, total and check digits.
  signature.qrText = QStringLiteral("https://batuz.eus/QRTBAI/?id=%1&s=%2&nf=%3&i=%4&cr=047")
                         .arg(signature.identifier, signature.series)
                         .arg(signature.code)
                         .arg(total, 0, 'f', 2);
  const QString name = signature.series + QString::number(signature.code);
  signature.picturePath =
      TicketBaiFolder + QLatin1Char('/') + name + QLatin1Char('/') + name + QStringLiteral(".jpg");
  return signature;
}

} // namespace demo
