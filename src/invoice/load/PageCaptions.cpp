/*
 * Sets the page's captions and the lines grid's column headings in two passes. The first pass
 * writes fixed Spanish defaults, translated in Portuguese mode. The shop pass then rewrites most
 * of the same captions, using the shop's text or, where the setting is empty, its own default;
 * Print, PrintTicket and Close keep their fixed captions. CaptionPass carries the settings and the
 * mode that both passes share. SetCaption writes either to one element or to every member of an
 * array of that name. The change-currency label is set last, straight from the shop's currency
 * abbreviation.
 */
#include "invoice/load/PageCaptions.h"

#include "invoice/page/InvoiceTexts.h"
#include "invoice/page/PageElements.h"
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

// Pairs an element name with its Spanish caption, which is translated when it is applied.
struct ElementCaption {
  QLatin1String element;
  const char* caption;
};

constexpr std::array<ElementCaption, 16> FixedCaptions{{
    {elements::CodeCaption, "Código"},
    {elements::Title, "Venta"},
    {elements::DateCaption, "Fecha"},
    {elements::TaxIncluded, "Impuestos incluidos"},
    {elements::ClientCaption, "Cliente"},
    {elements::SellerCaption, "Vendedor"},
    {elements::TaxBandsCaption, "Base               % Imp.           Cuota Imp."},
    {elements::VatCaption, "Imp."},
    {elements::TotalCaption, "TOTAL"},
    {elements::PaidCaption, "Pagado"},
    {elements::ChangeCaption, "Cambio"},
    {elements::Print, "A4/A5"},
    {elements::PrintTicket, "Ticket"},
    {elements::Close, "&Cerrar"},
    {elements::PageNumbers.name, "Página"},
    {elements::CarriedForwards.name, "Suma y sigue..."},
}};

// Headings in grid column order. The array is sized to the grid's column count, so each column
// gets one.
constexpr std::array<const char*, LinesGrid::ColumnCount> FixedColumnCaptions{
    "Unidades", "Código", "Producto", "Subtotal", "Imp (%)"};

struct ShopCaption {
  const services::Setting& setting;
  QLatin1String element;
  const char* defaultCaption;
};

// Each entry names the setting, the element it fills and the default used when the setting is
// empty. A default can differ from the fixed pass: the tax caption falls back to "Impuestos"
// rather than "Imp.".
const std::array<ShopCaption, 11> ShopElementCaptions{{
    {catalogue::CaptionCode, elements::CodeCaption, "Código"},
    {catalogue::CaptionSale, elements::Title, "Venta"},
    {catalogue::CaptionDate, elements::DateCaption, "Fecha"},
    {catalogue::CaptionClient, elements::ClientCaption, "Cliente"},
    {catalogue::CaptionSeller, elements::SellerCaption, "Vendedor"},
    {catalogue::CaptionTaxes, elements::VatCaption, "Impuestos"},
    {catalogue::CaptionTotal, elements::TotalCaption, "TOTAL"},
    {catalogue::CaptionPaid, elements::PaidCaption, "Pagado"},
    {catalogue::CaptionChange, elements::ChangeCaption, "Cambio"},
    {catalogue::CaptionPage, elements::PageNumbers.name, "Página"},
    {catalogue::CaptionCarriedForward, elements::CarriedForwards.name, "Suma y sigue..."},
}};

struct ShopColumnCaption {
  const services::Setting& setting;
  const char* defaultCaption;
};

// Column settings in grid column order. The product-code column's default is longer than its fixed
// heading.
const std::array<ShopColumnCaption, LinesGrid::ColumnCount> ShopColumnCaptions{{
    {catalogue::CaptionUnits, "Unidades"},
    {catalogue::CaptionProductCode, "Código de Producto"},
    {catalogue::CaptionProduct, "Producto"},
    {catalogue::CaptionSubtotal, "Subtotal"},
    {catalogue::CaptionTaxRate, "Imp (%)"},
}};

// The page labels are arrays the printing extends page by page; every member carries the caption.
void SetCaption(PageModel& page, const QString& name, const QString& caption) {
  // An element found under the exact name is a single label; only when there is none are the array
  // members tried.
  if (PageElement* element = page.find(name)) {
    element->text = caption;
    return;
  }
  // Matching on the name followed by "(" catches the array members without catching other
  // elements. For example, "Pg" matches "Pg(2)" but not "PgTotal".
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
    // Only an empty setting falls back; the shop's own text is used as written, untranslated.
    return shop.isEmpty() ? translated(defaultCaption) : shop;
  }

 private:
  const SettingsSource& m_settings;
  bool m_portugueseMode;
};

void ApplyFixedCaptions(PageModel& page, const CaptionPass& pass) {
  for (const ElementCaption& fixed : FixedCaptions) {
    SetCaption(page, fixed.element, pass.translated(fixed.caption));
  }
  for (std::size_t column = 0; column < FixedColumnCaptions.size(); ++column) {
    page.grid().columns[column].caption = pass.translated(FixedColumnCaptions[column]);
  }
}

void ApplyShopCaptions(PageModel& page, const CaptionPass& pass) {
  for (const ShopCaption& shop : ShopElementCaptions) {
    SetCaption(page, shop.element, pass.shopOrDefault(shop.setting, shop.defaultCaption));
  }
  for (std::size_t column = 0; column < ShopColumnCaptions.size(); ++column) {
    const ShopColumnCaption& shop = ShopColumnCaptions[column];
    page.grid().columns[column].caption = pass.shopOrDefault(shop.setting, shop.defaultCaption);
  }
  SetCaption(page, elements::TaxIncluded,
             pass.shopOrDefault(catalogue::CaptionTaxIncluded, "Impuestos incluidos"));
  // The first two words are padded with spaces by PadText to the heading column width, so the next
  // word lines up over its band column; the last word is not padded.
  const auto padded = [](const QString& text) {
    return services::PadText(text, TaxHeadingColumnWidth, 0, QStringLiteral(" "));
  };
  SetCaption(page, elements::TaxBandsCaption,
             padded(pass.shopOrDefault(catalogue::CaptionTaxBase, "Base")) +
                 padded(pass.shopOrDefault(catalogue::CaptionTaxBandRate, "% Imp.")) +
                 pass.shopOrDefault(catalogue::CaptionTaxQuota, "Cuota Imp."));
}

} // namespace

// The fixed pass runs before the shop pass, so the shop pass's captions are the ones kept. The
// currency abbreviation is written as read, even when it is empty.
void ApplyCaptions(PageModel& page, const SettingsSource& settings, bool portugueseMode) {
  const CaptionPass pass(settings, portugueseMode);
  ApplyFixedCaptions(page, pass);
  ApplyShopCaptions(page, pass);
  SetCaption(page, elements::ChangeCurrency, settings.read(catalogue::CurrencyAbbreviation));
}

} // namespace invoice
