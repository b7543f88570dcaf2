/*
 * Checks ApplyCaptions, which writes fixed captions and grid column headers in Spanish or
 * Portuguese in two passes; the second pass can replace first-pass captions with its own defaults.
 * Shop settings named "A4/A5 ..." replace the defaults and are never translated. The tax heading
 * lbl(6) is built from three fixed-width parts, and the currency label follows the "ABREVIATURA
 * MONEDA" setting.
 */
#include "invoice/load/PageCaptions.h"

#include "FakeSettings.h"
#include "invoice/page/DesignPage.h"
#include "invoice/page/PageModel.h"

#include <gtest/gtest.h>

using namespace invoice;

namespace {

QString Caption(const PageModel& page, const char* name) {
  return page.at(QLatin1String(name)).text;
}

} // namespace

TEST(PageCaptions, FixedCaptionsFollowTheLanguage) {
  struct Case {
    const char* element;
    const char* spanish;
    const char* portuguese;
  };
  // The second pass puts its own defaults over some first-pass captions: "Impuestos" over "Imp.",
  // "Código de Producto" over "Código".
  const Case cases[] = {
      {"lbl(1)", "Venta", "Venda"},
      {"lbl(8)", "Fecha", "Data"},
      {"lbl(18)", "Impuestos", "Impostos"}, // the form has no row: the shared table's
      {"lbl(19)", "Pagado", "Pago"},
      {"lbl(22)", "Cambio", "Troco"},
      {"cmdCerrar", "&Cerrar", "Fe&char"},
      {"lblImpuestosIncluidos", "Impuestos incluidos", "Impostos incluídos"},
      {"lblSumaSigue(0)", "Suma y sigue...", "Soma e segue..."},
  };
  // Each language gets a fresh page and empty settings, so captions from one pass cannot show up
  // in the other.
  for (const bool portuguese : {false, true}) {
    PageModel page = CreateDesignPage();
    FakeSettings settings;
    ApplyCaptions(page, settings, portuguese);
    for (const Case& c : cases) {
      EXPECT_EQ(Caption(page, c.element), QString::fromUtf8(portuguese ? c.portuguese : c.spanish))
          << c.element << (portuguese ? " in Portuguese" : "");
    }
    // The second-pass default replaces the first pass's "Código" in grid column 1.
    EXPECT_EQ(page.grid().columns[1].caption, portuguese ? QStringLiteral("Código do Produto")
                                                         : QStringLiteral("Código de Producto"));
    // With no settings, the heading's third part is the translated default.
    EXPECT_TRUE(
        Caption(page, "lbl(6)")
            .endsWith(portuguese ? QStringLiteral("Valor Imp.") : QStringLiteral("Cuota Imp.")))
        << Caption(page, "lbl(6)").toStdString();
    EXPECT_EQ(page.grid().columns[2].caption,
              portuguese ? QStringLiteral("Produto") : QStringLiteral("Producto"));
  }
}

TEST(PageCaptions, TheShopsOwnCaptionsStayUntranslated) {
  PageModel page = CreateDesignPage();
  FakeSettings settings;
  settings.values.insert(QStringLiteral("A4/A5 TOTAL"), QStringLiteral("TOTAL A PAGAR"));
  settings.values.insert(QStringLiteral("A4/A5 Venta"), QStringLiteral("Venta"));
  settings.values.insert(QStringLiteral("A4/A5 Subtotal"), QStringLiteral("Importe"));
  settings.values.insert(QStringLiteral("A4/A5 Página"), QStringLiteral("Hoja"));
  // Portuguese run: shop captions must survive as typed, and the one caption left unset must come
  // out translated.
  ApplyCaptions(page, settings, true);

  EXPECT_EQ(Caption(page, "lbl(14)"), QStringLiteral("TOTAL A PAGAR"));
  EXPECT_EQ(Caption(page, "lbl(1)"), QStringLiteral("Venta")); // not "Venda"
  EXPECT_EQ(page.grid().columns[3].caption, QStringLiteral("Importe"));
  EXPECT_EQ(Caption(page, "lblPagina(0)"), QStringLiteral("Hoja"));
  EXPECT_EQ(Caption(page, "lbl(22)"), QStringLiteral("Troco")); // not set: translated default
}

// "Base imponible del IVA" is cut to its first 18 characters, "Base imponible del". "Tipo" is
// padded with 14 spaces to 18. The third part stays the default "Cuota Imp.".
TEST(PageCaptions, TaxHeadingLinesItsThreeWordsUpAndTheCurrencyComesFromTheShop) {
  PageModel page = CreateDesignPage();
  FakeSettings settings;
  settings.values.insert(QStringLiteral("A4/A5 %Imp"), QStringLiteral("Tipo"));
  settings.values.insert(QStringLiteral("A4/A5 Base"), QStringLiteral("Base imponible del IVA"));
  settings.values.insert(QStringLiteral("ABREVIATURA MONEDA"), QStringLiteral("EUR"));
  ApplyCaptions(page, settings, false);

  // Each of the first two words fills 18 characters, a longer one is cut to them.
  EXPECT_EQ(Caption(page, "lbl(6)"), QStringLiteral("Base imponible del") +
                                         QStringLiteral("Tipo              ") +
                                         QStringLiteral("Cuota Imp."));
  // The currency abbreviation from the shop goes to lbl(3), while lbl(15) keeps "€".
  EXPECT_EQ(Caption(page, "lbl(3)"), QStringLiteral("EUR"));
  EXPECT_EQ(Caption(page, "lbl(15)"), QStringLiteral("€")); // only the change gets the abbreviation
}
