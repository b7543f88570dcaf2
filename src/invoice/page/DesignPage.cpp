#include "invoice/page/DesignPage.h"

#include "invoice/page/PageElements.h"

#include <array>

namespace invoice {

namespace e = elements;

namespace {

constexpr double DesignFontSize = 8.25;
constexpr double TitleFontSize = 12;
constexpr double SellerFontSize = 7;

struct Box {
  int left;
  int top;
  int width;
  int height;
};

PageElement MakeElement(const QString& name, ElementKind kind, Box box, const QString& text = {}) {
  PageElement element;
  element.name = name;
  element.kind = kind;
  element.left = box.left;
  element.top = box.top;
  element.width = box.width;
  element.height = box.height;
  element.text = text;
  element.font.size = DesignFontSize;
  if (kind == ElementKind::TextBox) {
    element.borderStyle = 1;
    element.backColor = Qt::white;
  }
  return element;
}

void AddLabel(PageModel& page, const QString& name, Box box, const QString& caption = {}) {
  page.add(MakeElement(name, ElementKind::Label, box, caption));
}

PageElement& AddTextBox(PageModel& page, const QString& name, Box box) {
  return page.add(MakeElement(name, ElementKind::TextBox, box));
}

// Amounts line up on their decimal places, so their boxes align right.
void AddAmountBox(PageModel& page, const QString& name, Box box) {
  PageElement& amount = AddTextBox(page, name, box);
  amount.alignment = TextAlignment::Right;
  amount.role = ElementRole::AmountBox;
}

void AddButton(PageModel& page, const QString& name, Box box, const QString& caption) {
  PageElement& button = page.add(MakeElement(name, ElementKind::Button, box, caption));
  button.alignment = TextAlignment::Center;
  button.role = ElementRole::ScreenControl;
}

// The rows of the client and company blocks and of the three tax bands.
constexpr std::array<int, e::ClientLines.count> BlockRowTops{360, 720, 1080, 1440};
constexpr std::array<int, e::TaxBandCount> BandTops{6600, 6960, 7320};
static_assert(e::SellerLines.count == e::ClientLines.count);

void AddHeader(PageModel& page) {
  AddLabel(page, e::CodeCaption, {120, 480, 1080, 315}, QStringLiteral("Código"));
  AddTextBox(page, e::Code, {840, 480, 1200, 315});
  AddTextBox(page, e::Series, {660, 480, 1200, 315}).visible = false;
  AddLabel(page, e::Title, {120, 120, 2280, 435}, QStringLiteral("Venta"));
  PageElement& title = page.at(e::Title);
  title.font.bold = true;
  title.font.weight = 700;
  title.font.size = TitleFontSize;
  AddLabel(page, e::DateCaption, {120, 1080, 840, 315}, QStringLiteral("Fecha"));
  AddTextBox(page, e::Date, {840, 1080, 1200, 315});
  AddTextBox(page, e::Time, {840, 1440, 1200, 315});
}

void AddClientAndCompanyBlocks(PageModel& page) {
  AddLabel(page, e::ClientCaption, {2400, 120, 1320, 315}, QStringLiteral("Cliente"));
  for (int row = 0; row < e::ClientLines.count; ++row) {
    AddTextBox(page, e::ClientLines(row), {2400, BlockRowTops[row], 3480, 315});
  }
  for (int row = 0; row < e::ClientLookups.count; ++row) {
    AddButton(page, e::ClientLookups(row), {5880, BlockRowTops[row], 295, 315},
              QStringLiteral("..."));
  }
  AddLabel(page, e::SellerCaption, {6360, 120, 4320, 315}, QStringLiteral("Vendedor"));
  for (int row = 0; row < e::SellerLines.count; ++row) {
    AddTextBox(page, e::SellerLines(row), {6360, BlockRowTops[row], 3840, 315});
  }
  for (int row = 0; row < e::SellerLookups.count; ++row) {
    AddButton(page, e::SellerLookups(row), {10200, BlockRowTops[row], 295, 315},
              QStringLiteral("..."));
  }
  // The seller who made the sale: code, then name, on one line under the company block, where
  // neither lies over the other or over the company's caption; in a smaller type, which the narrow
  // line between the company block and the grid holds.
  AddLabel(page, e::SellerCode, {6360, 1755, 480, 225});
  AddLabel(page, e::SellerName, {6855, 1755, 3345, 225});
  page.at(e::SellerCode).font.size = SellerFontSize;
  page.at(e::SellerName).font.size = SellerFontSize;
  // Shown by the load only for a Portuguese live sale or the account/table line.
  AddLabel(page, e::CopyLine, {840, 780, 2760, 195});
  page.at(e::CopyLine).visible = false;
  // The browsing modes show it; the load reads the version or pre-ticket code from its caption.
  AddLabel(page, e::Version, {120, 780, 255, 375}, QStringLiteral("1"));
  page.at(e::Version).visible = false;
}

void AddGrid(PageModel& page) {
  LinesGrid& grid = page.grid();
  grid.left = 600;
  grid.top = LinesGrid::DesignTop;
  grid.width = 9420;
  grid.height = 4095;
  grid.font.size = DesignFontSize;
  grid.headFont.size = DesignFontSize;
  grid.headFont.bold = true;
  grid.headFont.weight = 700;
  struct ColumnDesign {
    const char* caption;
    int width;
    TextAlignment alignment;
  };
  // The widths add up to the grid's width, the description taking what the others leave.
  constexpr std::array<ColumnDesign, LinesGrid::ColumnCount> designs{{
      {"Unidades", 900, TextAlignment::Right},
      {"Código", 1500, TextAlignment::Left},
      {"Producto", 4560, TextAlignment::Left},
      {"Subtotal", 1440, TextAlignment::Right},
      {"Imp (%)", 1020, TextAlignment::Right},
  }};
  for (int column = 0; column < LinesGrid::ColumnCount; ++column) {
    GridColumn& target = grid.columns[static_cast<std::size_t>(column)];
    const ColumnDesign& design = designs[static_cast<std::size_t>(column)];
    target.caption = QString::fromUtf8(design.caption);
    target.width = design.width;
    target.alignment = design.alignment;
    target.headAlignment = design.alignment;
  }
}

void AddTaxBoxAndTotals(PageModel& page) {
  AddLabel(page, e::TaxBandsCaption, {3840, 6360, 3480, 420},
           QStringLiteral("Base               % Imp.           Cuota Imp."));
  for (int band = 0; band < e::TaxBandCount; ++band) {
    AddAmountBox(page, e::TaxBases(band), {3840, BandTops[band], 960, 315});
  }
  for (int band = 0; band < e::TaxBandCount; ++band) {
    AddAmountBox(page, e::TaxRates(band), {4920, BandTops[band], 840, 315});
  }
  for (int band = 0; band < e::TaxBandCount; ++band) {
    AddAmountBox(page, e::TaxQuotas(band), {5880, BandTops[band], 960, 315});
  }
  // Shown only when the grid adds the VAT to the line amounts.
  AddLabel(page, e::TaxIncluded, {1680, 7395, 2520, 300}, QStringLiteral("Impuestos incluidos"));
  page.at(e::TaxIncluded).visible = false;
  AddLabel(page, e::VatCaption, {7320, 6300, 840, 315}, QStringLiteral("Imp."));
  AddAmountBox(page, e::Vat, {8160, 6240, 1560, 315});
  AddLabel(page, e::TotalCaption, {7320, 6660, 960, 315}, QStringLiteral("TOTAL"));
  AddAmountBox(page, e::Total, {8160, 6600, 1560, 315});
  AddLabel(page, e::PaidCaption, {7320, 7020, 960, 315}, QStringLiteral("Pagado"));
  AddAmountBox(page, e::Paid, {8160, 6960, 1560, 315});
  AddLabel(page, e::ChangeCaption, {7320, 7380, 960, 315}, QStringLiteral("Cambio"));
  AddAmountBox(page, e::Change, {8160, 7320, 1560, 315});
  const std::array<QLatin1String, 4> currencySigns{e::VatCurrency, e::TotalCurrency,
                                                   e::PaidCurrency, e::ChangeCurrency};
  for (std::size_t row = 0; row < currencySigns.size(); ++row) {
    AddLabel(page, currencySigns[row], {9760, 6240 + 360 * static_cast<int>(row), 840, 315},
             QStringLiteral("€"));
  }
  // A free caption of the foot block that only the layout files give a text.
  AddLabel(page, e::FootCaption, {3840, 6120, 3480, 240});
}

void AddFoot(PageModel& page) {
  AddLabel(page, e::PageNumber, {1680, 6645, 2040, 315}, QStringLiteral("Página"));
  AddLabel(page, e::CarriedForward, {1680, 7035, 2040, 315}, QStringLiteral("Suma y sigue..."));
  // The foot texts are parked at the right edge until a layout file places them; without a border
  // an empty parked box leaves no stray square on the sheet (a layout file can give it one).
  const QLatin1String footTexts[] = {e::PaymentDetails, e::Closing1, e::Closing2, e::Closing3};
  int top = 2040;
  for (const QLatin1String name : footTexts) {
    AddTextBox(page, name, {10200, top, 495, 315}).borderStyle = 0;
    top += 480;
  }
  AddLabel(page, e::Signature, {120, 6120, 3720, 300});
  // The TicketBAI QR: the room left of the page and carried-forward captions, down to the page's
  // foot. A larger picture is shown smaller, never over its neighbours.
  page.add(MakeElement(e::Qr, ElementKind::Picture, {240, 6360, 1425, 1395}));
  // The print job shows the logo box once it holds a picture.
  page.add(MakeElement(e::LogoBox, ElementKind::Picture, {0, 0, 10815, 5175})).visible = false;
  page.add(MakeElement(e::LogoImage, ElementKind::Picture, {0, 0, 10815, 5175}));
}

PageElement MakeStub(const QString& name, int y) {
  PageElement line = MakeElement(name, ElementKind::Line, {0, y, 240, 0});
  line.x1 = 0;
  line.y1 = y;
  line.x2 = 240;
  line.y2 = y;
  line.visible = false;
  return line;
}

// Free labels and lines wait, hidden, for the layout files; the frame lines for the frame
// procedure of the printing. The stubs sit at the left edge so a shown one is easy to spot.
void AddFreeElements(PageModel& page) {
  for (int index = 0; index < e::FreeLabels.count; ++index) {
    AddLabel(page, e::FreeLabels(index), {10200, 5880 + 120 * index, 1080, 315});
    page.at(e::FreeLabels(index)).visible = false;
  }
  for (int index = 0; index < e::FreeLines.count; ++index) {
    page.add(MakeStub(e::FreeLines(index), 2040 + 120 * index));
  }
  for (int number = 1; number <= e::FrameLineCount; ++number) {
    page.add(MakeStub(e::FrameLine(number), 120 * number));
  }
}

void AddButtons(PageModel& page) {
  AddButton(page, e::Print, {120, 6240, 1305, 435}, QStringLiteral("A4/A5"));
  AddButton(page, e::PrintTicket, {120, 6720, 1305, 435}, QStringLiteral("Ticket"));
  page.at(e::PrintTicket).visible = false;
  AddButton(page, e::Close, {120, 7200, 1305, 435}, QStringLiteral("&Cerrar"));
  // Row navigation between the two boundary buttons, from top to bottom: first, back, on, last.
  struct Navigator {
    int index;
    int top;
    const char* caption;
  };
  constexpr std::array<Navigator, 4> navigators{{
      {0, 3120, "<"},
      {1, 3600, ">"},
      {2, 4080, ">|"},
      {3, 2640, "|<"},
  }};
  for (const Navigator& navigator : navigators) {
    AddButton(page, e::Navigators(navigator.index), {120, navigator.top, 345, 435},
              QLatin1String(navigator.caption));
  }
  AddButton(page, e::BoundaryDown, {120, LinesGrid::DesignTop, 345, 555}, QStringLiteral("v"));
  AddButton(page, e::BoundaryUp, {120, 5520, 345, 555}, QStringLiteral("^"));
}

} // namespace

PageModel CreateDesignPage() {
  PageModel page;
  page.background = Qt::white;
  AddHeader(page);
  AddClientAndCompanyBlocks(page);
  AddGrid(page);
  AddTaxBoxAndTotals(page);
  AddFoot(page);
  AddFreeElements(page);
  AddButtons(page);
  return page;
}

} // namespace invoice
