#include "invoice/load/PageCaptions.h"

#include "invoice/page/InvoiceTexts.h"
#include "invoice/page/PageModel.h"
#include "invoice/page/SettingsSource.h"
#include "services/store/SettingsCatalogue.h"
#include "services/text/TextPadding.h"

#include <array>

namespace invoice {

namespace {

namespace catalogue = services::settings;

// The tax box heading lines its three words up over the three band columns.
constexpr int TaxHeadingColumnWidth = 18;

struct ElementCaption {
  const char* element;
  const char* caption;
};

constexpr std::array<ElementCaption, 16> FixedCaptions{{
    {"lbl(50)", "Código"},
    {"lbl(1)", "Venta"},
    {"lbl(8)", "Fecha"},
    {"lblImpuestosIncluidos", "Impuestos incluidos"},
    {"lbl(0)", "Cliente"},
    {"lbl(2)", "Vendedor"},
    {"lbl(6)", "Base               % Imp.           Cuota Imp."},
    {"lbl(18)", "Imp."},
    {"lbl(14)", "TOTAL"},
    {"lbl(19)", "Pagado"},
    {"lbl(22)", "Cambio"},
    {"cmdImprimir", "A4/A5"},
    {"cmdImprimirT", "Ticket"},
    {"cmdCerrar", "&Cerrar"},
    {"lblPagina", "Página"},
    {"lblSumaSigue", "Suma y sigue..."},
}};

constexpr std::array<const char*, LinesGrid::ColumnCount> FixedColumnCaptions{
    "Unidades", "Código", "Producto", "Subtotal", "Imp (%)"};

struct ShopCaption {
  const services::Setting& setting;
  const char* element;
  const char* defaultCaption;
};

const std::array<ShopCaption, 11> ShopElementCaptions{{
    {catalogue::CaptionCode, "lbl(50)", "Código"},
    {catalogue::CaptionSale, "lbl(1)", "Venta"},
    {catalogue::CaptionDate, "lbl(8)", "Fecha"},
    {catalogue::CaptionClient, "lbl(0)", "Cliente"},
    {catalogue::CaptionSeller, "lbl(2)", "Vendedor"},
    {catalogue::CaptionTaxes, "lbl(18)", "Impuestos"},
    {catalogue::CaptionTotal, "lbl(14)", "TOTAL"},
    {catalogue::CaptionPaid, "lbl(19)", "Pagado"},
    {catalogue::CaptionChange, "lbl(22)", "Cambio"},
    {catalogue::CaptionPage, "lblPagina", "Página"},
    {catalogue::CaptionCarriedForward, "lblSumaSigue", "Suma y sigue..."},
}};

struct ShopColumnCaption {
  const services::Setting& setting;
  const char* defaultCaption;
};

const std::array<ShopColumnCaption, LinesGrid::ColumnCount> ShopColumnCaptions{{
    {catalogue::CaptionUnits, "Unidades"},
    {catalogue::CaptionProductCode, "Código de Producto"},
    {catalogue::CaptionProduct, "Producto"},
    {catalogue::CaptionSubtotal, "Subtotal"},
    {catalogue::CaptionTaxRate, "Imp (%)"},
}};

// The page labels are arrays the printing extends page by page; every member carries the caption.
void SetCaption(PageModel& page, const QString& name, const QString& caption) {
  if (PageElement* element = page.find(name)) {
    element->text = caption;
    return;
  }
  const QString member = name + QLatin1Char('(');
  for (PageElement& element : page.elements()) {
    if (element.name.startsWith(member)) {
      element.text = caption;
    }
  }
}

class CaptionPass {
 public:
  CaptionPass(const SettingsSource& settings, bool portugueseMode)
      : m_settings(settings), m_portugueseMode(portugueseMode) {}

  QString translated(const char* text) const {
    return TraducirTexto(QString::fromUtf8(text), m_portugueseMode);
  }
  // The shop's caption as written, or the translated default.
  QString shopOrDefault(const services::Setting& setting, const char* defaultCaption) const {
    const QString shop = m_settings.read(setting);
    return shop.isEmpty() ? translated(defaultCaption) : shop;
  }

 private:
  const SettingsSource& m_settings;
  bool m_portugueseMode;
};

void ApplyFixedCaptions(PageModel& page, const CaptionPass& pass) {
  for (const ElementCaption& fixed : FixedCaptions) {
    SetCaption(page, QLatin1String(fixed.element), pass.translated(fixed.caption));
  }
  for (std::size_t column = 0; column < FixedColumnCaptions.size(); ++column) {
    page.grid().columns[column].caption = pass.translated(FixedColumnCaptions[column]);
  }
}

void ApplyShopCaptions(PageModel& page, const CaptionPass& pass) {
  for (const ShopCaption& shop : ShopElementCaptions) {
    SetCaption(page, QLatin1String(shop.element),
               pass.shopOrDefault(shop.setting, shop.defaultCaption));
  }
  for (std::size_t column = 0; column < ShopColumnCaptions.size(); ++column) {
    const ShopColumnCaption& shop = ShopColumnCaptions[column];
    page.grid().columns[column].caption = pass.shopOrDefault(shop.setting, shop.defaultCaption);
  }
  SetCaption(page, QStringLiteral("lblImpuestosIncluidos"),
             pass.shopOrDefault(catalogue::CaptionTaxIncluded, "Impuestos incluidos"));
  const auto padded = [](const QString& text) {
    return services::PadText(text, TaxHeadingColumnWidth, 0, QStringLiteral(" "));
  };
  SetCaption(page, QStringLiteral("lbl(6)"),
             padded(pass.shopOrDefault(catalogue::CaptionTaxBase, "Base")) +
                 padded(pass.shopOrDefault(catalogue::CaptionTaxBandRate, "% Imp.")) +
                 pass.shopOrDefault(catalogue::CaptionTaxQuota, "Cuota Imp."));
}

} // namespace

void ApplyCaptions(PageModel& page, const SettingsSource& settings, bool portugueseMode) {
  const CaptionPass pass(settings, portugueseMode);
  ApplyFixedCaptions(page, pass);
  ApplyShopCaptions(page, pass);
  SetCaption(page, QStringLiteral("lbl(3)"), settings.read(catalogue::CurrencyAbbreviation));
}

} // namespace invoice
