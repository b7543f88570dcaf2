/*
 * Checks ApplyFootTexts and ApplyBoldBlocks, which write a page's foot boxes and block fonts.
 * ApplyFootTexts reads a Sale, FootTextOptions, shop settings and a payment-name lookup. From
 * these it builds the details line with the payment, the greeting lines, the signature mark with
 * the certificate, and the copy line for documents issued elsewhere. ApplyBoldBlocks reads only
 * settings. Each case starts from a fresh design page, except where a test reuses one on purpose.
 */
#include "invoice/load/FootTexts.h"

#include "FakeSettings.h"
#include "invoice/load/Sale.h"
#include "invoice/page/DesignPage.h"
#include "invoice/page/PageModel.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace invoice;
using services::Money;

namespace {

const services::RegionalSettings Spain(QLocale(QLocale::Spanish, QLocale::Spain));

// The expected texts take "Pagado con" and "Devuelto al cliente" from these two settings; "Pagado
// en EFECTIVO" appears with no setting behind it.
FakeSettings ShopSettings() {
  FakeSettings settings;
  settings.values.insert(QStringLiteral("PAGO"), QStringLiteral("Pagado con"));
  settings.values.insert(QStringLiteral("DEVOLUCION"), QStringLiteral("Devuelto al cliente"));
  return settings;
}

// Unknown codes give empty text, which is why a non-Portuguese "_ANULAR" sale ends in "Pagado con
// " with a trailing space.
QString PaymentName(const QString& code) {
  if (code == QStringLiteral("TJ")) {
    return QStringLiteral("Tarjeta");
  }
  return code == QStringLiteral("BZ") ? QStringLiteral("Bizum") : QString();
}

const FootTextOptions PaymentAtTheFoot{true, 2, Spain};

Sale PaidWith(const char* code) {
  Sale sale;
  sale.TipoCobro = QLatin1String(code);
  return sale;
}

QString Text(const PageModel& page, const char* name) {
  return page.at(QLatin1String(name)).text;
}

} // namespace

TEST(FootTexts, ThePaymentIsAppendedToTheDetailsWhenTheShopAsksForIt) {
  struct Case {
    Sale sale;
    const char* details; // "DESPEDIDA DETALLES"
    const char* expected;
    bool paymentText = true;
  };
  // Card 12 out of the page total 20,50 leaves 8,50, shown as the cash part with "€". With a
  // second way set, its own amount (55000 units = 5,50) is shown and no cash part appears.
  Sale mixedWithCash = PaidWith("_MIXTO");
  mixedWithCash.TipoCobroMixto = QStringLiteral("TJ");
  mixedWithCash.CobroMixto = Money::fromWhole(12);
  Sale mixedTwoWays = mixedWithCash;
  mixedTwoWays.TipoCobroMixto2 = QStringLiteral("BZ");
  mixedTwoWays.CobroMixto2 = Money::fromUnits(55000); // 5,50
  Sale cancelledPortuguese = PaidWith("_ANULAR");
  cancelledPortuguese.run.portugueseMode = true;

  // A non-empty "DESPEDIDA DETALLES" is joined to the payment text with " - ". Return codes
  // "_DEVOLUCION" and "_DEVO-OTROS" show the DEVOLUCION text alone.
  const Case cases[] = {
      {PaidWith("_EFECTIVO"), "", "Pagado en EFECTIVO"},
      {PaidWith("_EFECTIVO"), "Gracias", "Gracias - Pagado en EFECTIVO"},
      {PaidWith("_DEVOLUCION"), "", "Devuelto al cliente"},
      {PaidWith("_DEVO-OTROS"), "", "Devuelto al cliente"},
      {PaidWith("TJ"), "", "Pagado con Tarjeta"},
      {cancelledPortuguese, "Obrigado", "Obrigado"},
      {PaidWith("_ANULAR"), "", "Pagado con "}, // only Portuguese documents are cancelled
      {mixedWithCash, "", "Pagado con Tarjeta - Pagado en EFECTIVO 8,50€"},
      {mixedTwoWays, "", "Pagado con Tarjeta - Pagado con Bizum 5,50"},
      {PaidWith("_EFECTIVO"), "Gracias", "Gracias", false}, // the shop did not ask
  };
  for (const Case& c : cases) {
    PageModel page = CreateDesignPage();
    // The total the mixed cash part is derived from: 20,50 - 12 = 8,50.
    page.at(QStringLiteral("txtTotal")).text = QStringLiteral("20,50");
    FakeSettings settings = ShopSettings();
    settings.values.insert(QStringLiteral("DESPEDIDA DETALLES"), QString::fromUtf8(c.details));
    // paymentText comes from the case, so the last case checks that the details stay as set when
    // the shop does not ask.
    ApplyFootTexts(page, c.sale, {c.paymentText, 2, Spain}, settings, PaymentName);
    EXPECT_EQ(Text(page, "txtDespedidaDetalles"), QString::fromUtf8(c.expected))
        << c.sale.TipoCobro.toStdString();
  }
}

TEST(FootTexts, CertifiedPortugueseDocumentsCarryTheSignatureMarkAndTheCertificate) {
  Sale sale;
  sale.run.portugueseMode = true;
  sale.run.signatureColumns = true;
  sale.RSA = QStringLiteral("AbCdEfGhIjKlMnOpQrStUvWxYz0123456789");
  sale.RSAvd = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyz");
  FakeSettings settings;
  settings.values.insert(QStringLiteral("DESPEDIDA A4A5 1"), QStringLiteral("Obrigado"));
  settings.values.insert(QStringLiteral("DESPEDIDA A4A5 2"), QStringLiteral("Volte sempre"));

  // In Portuguese mode the two greeting settings are joined with a space into txtDespedida1, and
  // txtDespedida2 takes the mark.
  PageModel page = CreateDesignPage();
  ApplyFootTexts(page, sale, PaymentAtTheFoot, settings, PaymentName);
  // Characters 1, 11, 21 and 31 of the signature.
  EXPECT_EQ(Text(page, "txtDespedida2"),
            QStringLiteral("AKU4-Processado por programa certificado nº 8203/AT"));
  EXPECT_EQ(Text(page, "txtDespedida1"), QStringLiteral("Obrigado Volte sempre"));

  // The mark then comes from RSAvd: characters 1, 11, 21 and 31 of
  // "0123456789abcdefghijklmnopqrstuvwxyz" are '0', 'a', 'k', 'u'.
  sale.run.showInvoiceDateTime = true; // an invoice is signed apart from its sale
  page = CreateDesignPage();
  ApplyFootTexts(page, sale, PaymentAtTheFoot, settings, PaymentName);
  EXPECT_TRUE(Text(page, "txtDespedida2").startsWith(QStringLiteral("0aku-")));

  // Outside Portuguese mode there is no mark, and each greeting setting fills its own box.
  sale.run.portugueseMode = false;
  page = CreateDesignPage();
  ApplyFootTexts(page, sale, PaymentAtTheFoot, settings, PaymentName);
  EXPECT_EQ(Text(page, "txtDespedida1"), QStringLiteral("Obrigado"));
  EXPECT_EQ(Text(page, "txtDespedida2"), QStringLiteral("Volte sempre"));
}

TEST(FootTexts, DocumentsIssuedElsewhereNameTheirOriginal) {
  Sale sale;
  sale.run.portugueseMode = true;
  sale.run.signatureColumns = true;
  sale.run.copyLineForExternal = true;
  sale.TipoCobro = QStringLiteral("_EXTERNA");
  FakeSettings settings;

  PageModel page = CreateDesignPage();
  page.at(QStringLiteral("txtSerie")).text = QStringLiteral("P");
  page.at(QStringLiteral("txtCodigo")).text = QStringLiteral("4001");
  // With no external series or code, the line names the page's series and number as "P/4001".
  ApplyFootTexts(page, sale, PaymentAtTheFoot, settings, PaymentName);
  EXPECT_EQ(Text(page, "txtDespedida3"), QStringLiteral("Cópia do documento original-FTM P/4001"));

  sale.SerieExterna = QStringLiteral("FTM");
  sale.CodigoExterno = QStringLiteral("55");
  // Same page, not recreated: the copy line is replaced, not appended.
  ApplyFootTexts(page, sale, PaymentAtTheFoot, settings, PaymentName);
  EXPECT_EQ(Text(page, "txtDespedida3"), QStringLiteral("Cópia do documento original-FTM FTM/55"));

  // With the flag off the line is empty even though the sale is still "_EXTERNA".
  sale.run.copyLineForExternal = false;
  page = CreateDesignPage();
  ApplyFootTexts(page, sale, PaymentAtTheFoot, settings, PaymentName);
  EXPECT_EQ(Text(page, "txtDespedida3"), QString());
}

// The vendor block starts with one bold box, and "N" must clear it. The client block has no
// setting and ends bold, weight 700. Non-bold boxes read weight 400, so bold and weight are kept
// together.
TEST(FootTexts, BlocksAreBoldUnlessTheShopSaysN) {
  FakeSettings settings;
  settings.values.insert(QStringLiteral("DATOS EMPRESA NEGRITA"), QStringLiteral("N"));
  PageModel page = CreateDesignPage();
  page.at(QStringLiteral("txtVendedor(2)")).font.bold = true;
  ApplyBoldBlocks(page, settings);
  for (int row = 0; row < 4; ++row) {
    EXPECT_TRUE(page.at(ArrayElementName(QStringLiteral("txtCliente"), row)).font.bold);
    EXPECT_EQ(page.at(ArrayElementName(QStringLiteral("txtCliente"), row)).font.weight, 700);
    EXPECT_FALSE(page.at(ArrayElementName(QStringLiteral("txtVendedor"), row)).font.bold);
    EXPECT_EQ(page.at(ArrayElementName(QStringLiteral("txtVendedor"), row)).font.weight, 400);
  }
}
