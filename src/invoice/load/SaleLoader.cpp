/*
 * Turns the run's command line into a sale key, reads the sale's header and lines from the
 * principal store, and writes them onto the page model and the Sale. load checks the key mode and
 * every key number before any query runs. It then reads the shop settings once and settles the tax
 * breakdown, which may mean asking the operator. After that it fills the header, the lines grid,
 * the amount display and the Portuguese or table-line extras, in that order. Store and
 * damaged-value failures stop the load at once, while a missing sale still gets the display steps
 * and reports NotFound last.
 */
#include "invoice/load/SaleLoader.h"

#include "invoice/load/CertifiedYear.h"
#include "invoice/load/SaleAmountDisplay.h"
#include "invoice/load/SaleDescriptions.h"
#include "invoice/load/SaleHeaderPage.h"
#include "invoice/load/SaleLineColumns.h"
#include "invoice/load/SaleLoadSettings.h"
#include "invoice/load/SaleStore.h"
#include "invoice/page/InvoiceTexts.h"
#include "invoice/page/PageElements.h"

#include "services/Dialogs.h"
#include "services/FileLookup.h"
#include "services/money/Conversions.h"
#include "services/money/PriceRules.h"
#include "services/store/Store.h"

#include <optional>

namespace invoice {

namespace {

using services::Money;

// The key modes the point-of-sale program uses: 1 puts the series aside in the code box's tag,
// 4 selects by series too.
constexpr qint64 KeyModeTagged = 1;
constexpr qint64 KeyModeWithSeries = 4;

// Archived wins over pre-ticket when both flags are set; with neither flag set, the live sale is
// read.
SaleSource SourceOf(const services::RunSettings& run) {
  if (run.archivedVersionMode) {
    return SaleSource::Archived;
  }
  return run.preticketMode ? SaleSource::Preticket : SaleSource::Live;
}

// The version or pre-ticket being browsed: the command line's counter, else the caption the
// page gives `lblVersion`.
QString BrowsedNumberText(const services::RunSettings& run, SaleSource source,
                          const PageModel& page) {
  const QString& counter =
      source == SaleSource::Archived ? run.currentVersion : run.currentPreticket;
  // A counter that is not a whole number, the empty one included, falls back to the page's version
  // caption. load checks that caption again before using it.
  if (services::wholeNumber(counter)) {
    return counter.trimmed();
  }
  return page.at(elements::Version).text.trimmed();
}

bool AskTaxBreakdown(const services::RunSettings& run, const SaleLoadSettings& settings,
                     services::Dialogs& dialogs) {
  // An explicit setting decides on its own; only an empty one goes on to the rules below.
  if (!settings.taxBreakdown.isEmpty()) {
    return settings.taxBreakdown == QStringLiteral("S");
  }
  // Unless pricesIncludeTax is "S", an empty setting means no breakdown and the operator is not
  // asked.
  if (settings.pricesIncludeTax != QStringLiteral("S")) {
    return false;
  }
  // Portuguese archived versions and pre-tickets always break taxes down without asking. Every
  // other remaining case asks the operator through the dialogs.
  if (run.portugueseMode && (run.archivedVersionMode || run.preticketMode)) {
    return true;
  }
  return dialogs.question(
      TraducirTexto(QStringLiteral("Impresión"), run.portugueseMode),
      TraducirTexto(QStringLiteral("¿Desea el desglose de impuestos?"), run.portugueseMode));
}

// The header's amounts the page and the fiscal work read. A value none of them can hold would
// show and print as 0: the sale is damaged instead.
std::optional<SaleLoadError> DamagedHeaderAmount(const QSqlRecord& header,
                                                 const services::RegionalSettings& regional) {
  // The fourteen columns are checked in this order, and the first one beyond range names the
  // error, e.g. "columna Base2: " followed by the stored value.
  static const char* const amounts[] = {
      "Total", "Abonado", "CuotaIva",  "Iva1",      "Iva2",      "Iva3",       "Base1",
      "Base2", "Base3",   "CuotaIva1", "CuotaIva2", "CuotaIva3", "CobroMixto", "CobroMixto2",
  };
  for (const char* column : amounts) {
    const QVariant value = HeaderField(header, QLatin1String(column));
    if (services::IsBeyondCurrencyRange(value, regional)) {
      return SaleLoadError{
          SaleLoadError::Kind::DamagedValue,
          DamagedValueDetail(QStringLiteral("columna ") + QLatin1String(column), value)};
    }
  }
  return std::nullopt;
}

bool IsAboveZero(const QString& number) {
  // A credit note is recognised only by a code that reads as an amount above zero; a zero or
  // negative code picks the simplified invoice.
  return services::NzCurrency(number) > Money();
}

// Documents of the certified Portuguese numbering show their own title and number; the sale
// code moves to the code box's tag.
void ShowPortugueseDocument(PageModel& page, const Sale& sale) {
  PageElement& title = page.at(elements::Title);
  PageElement& code = page.at(elements::Code);
  // The sale code is kept in the tag before the box text is overwritten with the certified number.
  code.tag = code.text;
  // When the invoice date and time are shown, the document is titled an invoice and the
  // credit-note check never runs.
  if (sale.run.showInvoiceDateTime) {
    title.text = QStringLiteral("Fatura");
    code.text = sale.CodigoDeFactura;
    return;
  }
  const bool creditNote = IsAboveZero(sale.codigoNC);
  title.text = creditNote ? QStringLiteral("Nota Crédito") : QStringLiteral("Fatura simplificada");
  code.text = creditNote ? sale.codigoNC : sale.codigoT;
}

} // namespace

SaleLoader::SaleLoader(const services::Store& store, services::Dialogs& dialogs,
                       const services::RunSettings& run, QString applicationFolder,
                       services::RegionalSettings regional)
    : m_store(store), m_dialogs(dialogs), m_run(run),
      m_applicationFolder(std::move(applicationFolder)), m_regional(std::move(regional)) {}

std::expected<void, SaleLoadError> SaleLoader::load(PageModel& page, Sale& sale) const {
  // Resetting first means an early return leaves no values from an earlier load in the Sale.
  sale = Sale{};
  sale.run = m_run;
  const std::optional<qint64> keyMode = services::wholeNumber(m_run.keyMode);
  // Any other mode, or a key mode that is not a whole number, returns success with sale.found
  // false and the page untouched.
  if (keyMode != KeyModeTagged && keyMode != KeyModeWithSeries) {
    return {};
  }
  PageElement& codeBox = page.at(elements::Code);
  codeBox.text = m_run.saleCode;
  // Mode 1 keeps the series out of sight in the tag. Mode 4 writes it into the series box, which
  // becomes the live key's series below.
  if (keyMode == KeyModeTagged) {
    codeBox.tag = m_run.saleSeries;
  } else if (!m_run.saleSeries.isEmpty()) {
    page.at(elements::Series).text = m_run.saleSeries;
  }

  SaleKey key;
  key.source = SourceOf(m_run);
  sale.source = key.source;
  // Keys reach the store only as whole numbers: anything else loads no sale and runs no query.
  const std::optional<qint64> code = services::wholeNumber(m_run.saleCode);
  if (!code) {
    return std::unexpected(SaleLoadError{SaleLoadError::Kind::InvalidKey, m_run.saleCode});
  }
  key.code = *code;
  // The series comes from the box, not from the run, so in mode 1 only what the page already shows
  // there is used.
  key.series = page.at(elements::Series).text;
  // Archived versions and pre-tickets are keyed by the browsed number and never by series. The
  // series is therefore cleared, and the page's version caption is overwritten with the number
  // actually used.
  if (key.source != SaleSource::Live) {
    sale.browsedNumber = BrowsedNumberText(m_run, key.source, page);
    const std::optional<qint64> browsed = services::wholeNumber(sale.browsedNumber);
    if (!browsed) {
      return std::unexpected(SaleLoadError{SaleLoadError::Kind::InvalidKey, sale.browsedNumber});
    }
    key.browsedNumber = *browsed;
    key.series.clear();
    page.at(elements::Version).text = sale.browsedNumber;
  }

  const services::StoreConnection& principal = m_store.principal();
  // Settings are read only after the key checks, so an invalid key runs no query at all.
  const SaleLoadSettings settings = SaleLoadSettings::read(principal);
  // The breakdown question may be asked even when the sale then turns out to be missing.
  sale.taxBreakdown = AskTaxBreakdown(m_run, settings, m_dialogs);

  const auto header = ReadSaleHeader(principal, key);
  if (!header) {
    return std::unexpected(SaleLoadError{SaleLoadError::Kind::Store, header.error()});
  }
  // A failed statement has already returned above. An empty optional means no such sale and skips
  // straight to the display steps.
  sale.found = header->has_value();
  if (sale.found) {
    const QSqlRecord& row = **header;
    // Damaged header amounts abort before anything from the row reaches the page or the Sale.
    if (const auto damaged = DamagedHeaderAmount(row, m_regional)) {
      return std::unexpected(*damaged);
    }
    SaleHeaderContext context{m_run, settings, m_regional, {}, {}};
    // Payment parts are kept only when the marker file is present in the application folder.
    context.keepPaymentParts =
        services::MarkerFileExists(m_applicationFolder, QStringLiteral("cFPA4A5.ocx"));
    context.sellerName =
        ReadSellerName(principal, services::NzText(HeaderField(row, QStringLiteral("Vendedor"))));
    KeepHeaderValues(row, sale, context);
    ShowHeader(page, row, sale, context);
    sale.priceDetail = settings.priceDetail;

    SaleLinesKey linesKey;
    linesKey.source = key.source;
    // Lines are keyed by the header's own Codigo when it reads as a whole number, otherwise by the
    // code the run asked for.
    linesKey.saleCode =
        services::wholeNumber(services::NzText(HeaderField(row, QStringLiteral("Codigo"))))
            .value_or(key.code);
    linesKey.browsedNumber = key.browsedNumber;
    linesKey.bySeries = m_run.linesKeyedBySeries;
    // The lines' series is the one held in sale.Serie after the header values were kept, not the
    // series box.
    linesKey.series = sale.Serie;
    auto lines = ReadSaleLines(principal, linesKey, m_regional);
    if (!lines) {
      return std::unexpected(lines.error());
    }
    sale.lines = std::move(*lines);

    SaleLineFormat format;
    format.quantityDecimals = settings.quantityDecimals;
    format.currencyDecimals = settings.currencyDecimals;
    format.portugueseMode = m_run.portugueseMode;
    format.groupedAmounts = m_run.lineAmountFormat;
    format.descriptionMode = m_run.descriptionColumn;
    format.priceDetail = sale.priceDetail;
    format.pricesIncludeTax = settings.pricesIncludeTax;
    format.taxBreakdown = sale.taxBreakdown;
    format.regional = m_regional;
    const services::PriceRules prices(
        m_store, m_dialogs, {m_run.tariffCheck, m_run.trailingZeroMode, m_run.ticketDecimalsFixed},
        m_regional);
    SaleDescriptions descriptions(m_store.data());
    // The lambdas capture prices, tariff and settings by reference, and all three outlive the
    // FillLineColumns call that uses them.
    const QString tariff = sale.tarifa;
    FillLineColumns(
        page.grid().lines, sale.lines, format, descriptions,
        [&prices, &tariff](const QString& article) { return prices.TariffPrice(article, tariff); },
        [&prices, &settings](const SaleLine& line) {
          return prices.TicketPriceDecimals(line.subtotal, line.units, line.taxRate,
                                            settings.pricesIncludeTax, settings.currencyDecimals);
        });
  }

  // The steps from here run for found and missing sales alike, so a missing sale still gets its
  // amount display and mode-specific texts before NotFound is reported.
  ApplyAmountDisplay(page, sale, settings.pricesIncludeTax, settings.taxBreakdown, m_regional);
  if (m_run.portugueseMode && ShowsCertifiedYear(page)) {
    ShowPortugueseDocument(page, sale);
  }
  if (!m_run.portugueseMode && (m_run.hideTaxRateColumn || m_run.showTableLine)) {
    // A found live sale already carries its account. Otherwise the account is queried by the key
    // code from the live Facturas table, giving the empty text when no live row has it.
    const QString account = sale.found && sale.source == SaleSource::Live
                                ? sale.Cuenta
                                : ReadSaleAccount(principal, key.code);
    ApplyTableLine(page, sale, account, m_regional);
  }
  if (m_run.portugueseMode) {
    ApplyPortugueseTidyUp(page, m_regional);
  }
  // NotFound carries the run's raw sale code and is reported only after every page step has run.
  if (!sale.found) {
    return std::unexpected(SaleLoadError{SaleLoadError::Kind::NotFound, m_run.saleCode});
  }
  return {};
}

} // namespace invoice
