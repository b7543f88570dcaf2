#include "invoice/load/SaleStore.h"

#include "support/InvoiceFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace invoice;
using testing_support::InvoiceFixture;

namespace {

// Sale 1 is kept under the code, series and client key "AB-1", sale 2 under "JOSÉ LÓPEZ"; every
// table the sale store reads by a text key holds both.
const char* const Keys = R"(
INSERT INTO Usuarios (Codigo, Nombre) VALUES ('AB-1', 'de AB-1'), ('JOSÉ LÓPEZ', 'de JOSÉ LÓPEZ');
INSERT INTO Pagos (Codigo, Nombre) VALUES ('AB-1', 'de AB-1'), ('JOSÉ LÓPEZ', 'de JOSÉ LÓPEZ');
INSERT INTO Facturas (Codigo, Serie, TicketBai1, Fecha, hora, Cliente1, Cliente2) VALUES
  (1, 'AB-1', 'de AB-1', '2024-01-01', '09:00:00', 'AB-1', 'de AB-1'),
  (2, 'JOSÉ LÓPEZ', 'de JOSÉ LÓPEZ', '2024-01-01', '09:00:00', 'JOSÉ LÓPEZ', 'de JOSÉ LÓPEZ');
INSERT INTO FacturasLin (CodigoFactura, Serie, Linea, Unidades, Producto, Subtotal, IvaAplicado)
  VALUES (1, 'AB-1', 1, 1, 'de AB-1', 1, 21), (2, 'JOSÉ LÓPEZ', 1, 1, 'de JOSÉ LÓPEZ', 1, 21);
-- store: data
INSERT INTO "Artículos" ("Artículo", "Descripción") VALUES
  ('AB-1', 'de AB-1'), ('JOSÉ LÓPEZ', 'de JOSÉ LÓPEZ');
)";

// One read by a text key: what it found for the asked key on the sale kept as `sale`, or the
// empty text.
using Read = std::function<QString(const services::Store&, const QString& asked, qint64 sale)>;

QString HeaderClient(const services::Store& store, const QString& asked, qint64 sale) {
  SaleKey key;
  key.code = sale;
  key.series = asked;
  const auto header = ReadSaleHeader(store.principal(), key);
  EXPECT_TRUE(header.has_value());
  return header && *header ? (*header)->value(QStringLiteral("Cliente2")).toString() : QString();
}

QString LineProduct(const services::Store& store, const QString& asked, qint64 sale) {
  SaleLinesKey key;
  key.saleCode = sale;
  key.bySeries = true;
  key.series = asked;
  const auto lines = ReadSaleLines(store.principal(), key, services::RegionalSettings{});
  EXPECT_TRUE(lines.has_value());
  return lines && lines->size() == 1 ? lines->front().product : QString();
}

QString RecalledClient(const services::Store& store, const QString& asked, qint64) {
  const auto row = FindClientRow(
      store.principal(),
      {QStringLiteral("Facturas"), QStringLiteral("Cliente1"), {QStringLiteral("Cliente2")}, true},
      asked);
  return row ? row->front() : QString();
}

} // namespace

// Codes, series and client keys compare without regard to case, letters beyond ASCII included,
// in every read of the sale store; a different accent is a different key, and "%" and "_" are
// only characters.
TEST(SaleStore, TextKeysFollowTheStoreDialectsCaseRule) {
  InvoiceFixture fixture;
  fixture.apply(QString::fromUtf8(Keys));
  const services::Store& store = fixture.store();

  const std::pair<const char*, Read> reads[] = {
      {"header by series", HeaderClient},
      {"lines by series", LineProduct},
      {"client recall", RecalledClient},
      {"seller", [](const services::Store& s, const QString& asked,
                    qint64) { return ReadSellerName(s.principal(), asked); }},
      {"payment", [](const services::Store& s, const QString& asked,
                     qint64) { return ReadPaymentName(s.principal(), asked); }},
      {"description", [](const services::Store& s, const QString& asked,
                         qint64) { return ReadArticleDescription(s.data(), asked); }},
      {"TicketBAI identifier",
       [](const services::Store& s, const QString& asked, qint64 sale) {
         return ReadTicketBaiIdentifier(s.principal(), asked, QString::number(sale));
       }},
  };
  const struct {
    QString asked;
    qint64 sale;
    QString found; // empty: no row
  } cases[] = {
      {QStringLiteral("ab-1"), 1, QStringLiteral("de AB-1")},
      {QStringLiteral("josé lópez"), 2, QStringLiteral("de JOSÉ LÓPEZ")},
      {QStringLiteral("José López"), 2, QStringLiteral("de JOSÉ LÓPEZ")},
      {QStringLiteral("JOSÉ LÓPEZ"), 2, QStringLiteral("de JOSÉ LÓPEZ")},
      {QStringLiteral("josè lópez"), 2, QString()}, // another accent, another name
      {QStringLiteral("jose lopez"), 2, QString()}, // nor is a letter without its accent
      {QStringLiteral("AB_1"), 1, QString()},
      {QStringLiteral("AB%"), 1, QString()},
  };
  for (const auto& [what, read] : reads) {
    for (const auto& c : cases) {
      EXPECT_EQ(read(store, c.asked, c.sale), c.found) << what << ": " << c.asked.toStdString();
    }
  }
}
