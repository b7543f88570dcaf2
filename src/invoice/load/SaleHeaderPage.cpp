/*
 * Takes one sale header record and works with it in two passes. `KeepHeaderValues` copies its
 * columns onto the `Sale`, and `ShowHeader` writes the date, time, seller, totals, tax bands,
 * company lines and client block into the page elements. `ShowHeader` reads `Serie`, `TipoCobro`,
 * `Cliente4`, `Cliente5` and `ImpresaA4A5` from the sale, so `KeepHeaderValues` must fill the same
 * sale first. Every column is reached through `HeaderField`, so a table that lacks a column yields
 * an invalid value instead of failing. `ShowsCancelledSale` later reads back the tag that the
 * Portuguese fourth-line step leaves.
 */
#include "invoice/load/SaleHeaderPage.h"

#include "invoice/load/CertifiedYear.h"
#include "invoice/page/PageElements.h"
#include "services/money/Amounts.h"
#include "services/money/Conversions.h"
#include "services/store/SqlLiterals.h"
#include "services/text/TextFields.h"

#include <QDate>

namespace invoice {

namespace {

using services::Money;

// Takes a column name as a C string, for the fixed header columns read by name.
QString Text(const QSqlRecord& header, const char* column) {
  return services::NzText(HeaderField(header, QLatin1String(column)));
}

Money Amount(const QSqlRecord& header, const QString& column, const SaleHeaderContext& context) {
  return services::NzCurrency(HeaderField(header, column), context.regional);
}

// Formats the time on a 24-hour clock; a value that does not parse gives empty text.
QString TimeText(const QVariant& value) {
  const QDateTime parsed = services::ParseStoreDateTime(value);
  return parsed.isValid() ? parsed.toString(QStringLiteral("HH:mm:ss")) : QString();
}

// Rounds to two decimals before formatting, so 12.345 shows with two decimals.
QString TwoDecimals(Money value, const SaleHeaderContext& context) {
  return services::FormatAmount(services::RoundAmount(value, 2), 2, false, context.regional);
}

void SetText(PageModel& page, const QString& name, const QString& text) {
  page.at(name).text = text;
}

// Uses the same row index for the client and seller blocks: it locks the text lines and hides the
// lookup buttons beside them.
void LockClientAndSeller(PageModel& page) {
  for (int row = 0; row < elements::ClientLines.count; ++row) {
    page.at(elements::ClientLines(row)).locked = true;
    page.at(elements::SellerLines(row)).locked = true;
    page.at(elements::ClientLookups(row)).visible = false;
    page.at(elements::SellerLookups(row)).visible = false;
  }
}

void ShowTotals(PageModel& page, const QSqlRecord& header, const SaleHeaderContext& context) {
  const Money total = Amount(header, QStringLiteral("Total"), context);
  const Money paid = Amount(header, QStringLiteral("Abonado"), context);
  SetText(page, elements::Vat,
          TwoDecimals(Amount(header, QStringLiteral("CuotaIva"), context), context));
  SetText(page, elements::Total, TwoDecimals(total, context));
  SetText(page, elements::Paid, TwoDecimals(paid, context));
  // Change is paid − total: paid 20 against a total of 12.10 shows 7.90. If the subtraction fails,
  // the change shows as zero.
  SetText(page, elements::Change, TwoDecimals(paid.minus(total).value_or(Money()), context));
}

void ShowTaxBands(PageModel& page, const QSqlRecord& header, const SaleHeaderContext& context) {
  // Band indexes start at 0 and column suffixes at 1, so band 0 reads `Base1`, `Iva1` and
  // `CuotaIva1`.
  for (int band = 0; band < elements::TaxBandCount; ++band) {
    const QString suffix = QString::number(band + 1);
    PageElement& base = page.at(elements::TaxBases(band));
    PageElement& rate = page.at(elements::TaxRates(band));
    PageElement& quota = page.at(elements::TaxQuotas(band));
    const QVariant baseValue = HeaderField(header, QStringLiteral("Base") + suffix);
    if (baseValue.isNull()) {
      // An unused band stays blank rather than showing zeros.
      base.text.clear();
      rate.text.clear();
      quota.text.clear();
      continue;
    }
    rate.text = TwoDecimals(Amount(header, QStringLiteral("Iva") + suffix, context), context);
    quota.text = TwoDecimals(Amount(header, QStringLiteral("CuotaIva") + suffix, context), context);
    // The base keeps four decimals here, unlike the rate and the quota; in Portuguese mode
    // `ApplyPortugueseTidyUp` later rounds it to two.
    base.text = services::FormatAmount(services::NzCurrency(baseValue, context.regional), 4, false,
                                       context.regional);
  }
}

void ShowClientBlock(PageModel& page, const QSqlRecord& header, const Sale& sale,
                     const SaleHeaderContext& context) {
  // In TicketBAI mode each client line is a field of `TicketBai3` split on "·", instead of the
  // `ClienteN` columns. The series box is shown and locked as well.
  if (context.run.ticketBaiClient) {
    // The client was settled when the sale was signed for TicketBAI: shown, not editable.
    const QString ticketBaiClient = Text(header, "TicketBai3");
    for (int row = 0; row < elements::ClientLines.count; ++row) {
      SetText(page, elements::ClientLines(row),
              services::GetField(row, ticketBaiClient, QStringLiteral("·")));
    }
    LockClientAndSeller(page);
    PageElement& series = page.at(elements::Series);
    series.text = sale.Serie;
    series.visible = true;
    series.locked = true;
    return;
  }
  for (int row = 0; row < elements::ClientLines.count; ++row) {
    SetText(page, elements::ClientLines(row),
            services::NzText(
                HeaderField(header, QStringLiteral("Cliente") + QString::number(row + 1))));
  }
}

// Kept in the fourth client box's tag: the box shows the cancelled mark.
const QString CancelledMark = QStringLiteral("_ANULADA");

// Appends `Cliente5` in parentheses when it is not empty: "A" with extra "B" gives "A (B)".
QString WithClientExtra(const QString& text, const Sale& sale) {
  return sale.Cliente5.isEmpty() ? text
                                 : text + QStringLiteral(" (") + sale.Cliente5 + QLatin1Char(')');
}

// Runs after `ShowClientBlock` and takes over the fourth client box, which starts hidden. A sale
// whose payment type is the cancelled mark gets a centred, bold, borderless "ANULADA" on the page
// background, tagged so `ShowsCancelledSale` can find it, with the client and seller blocks
// locked. Without the certified-year display the box stays as that leaves it.
void ShowPortugueseFourthLine(PageModel& page, const Sale& sale) {
  PageElement& fourth = page.at(elements::ClientLines(3));
  fourth.visible = false;
  if (sale.TipoCobro == QStringLiteral("_ANULADA")) {
    fourth.visible = true;
    fourth.text = QStringLiteral("ANULADA");
    fourth.tag = CancelledMark;
    fourth.alignment = TextAlignment::Center;
    fourth.font.bold = true;
    fourth.font.weight = 700;
    fourth.borderStyle = 0;
    fourth.backColor = page.background;
    LockClientAndSeller(page);
  }
  if (!ShowsCertifiedYear(page)) {
    return;
  }
  // This also matches a stored fourth client line that reads "ANULADA". The stored line and the
  // extra are then appended: "ANULADA, A (B)".
  if (fourth.text.trimmed() == QStringLiteral("ANULADA")) {
    if (!sale.Cliente4.isEmpty()) {
      fourth.text += QStringLiteral(", ") + sale.Cliente4;
    }
    fourth.text = WithClientExtra(fourth.text, sale);
    return;
  }
  // On a sale that is not cancelled, the box shows `Cliente4` and its extra, replacing the text
  // `ShowClientBlock` wrote.
  fourth.visible = true;
  fourth.text = WithClientExtra(sale.Cliente4, sale);
}

} // namespace

// Checks the tag, not the text, so a client line that merely reads "ANULADA" is not taken for the
// mark. A page without the fourth box gives false.
bool ShowsCancelledSale(const PageModel& page) {
  const PageElement* fourth = page.find(elements::ClientLines(3));
  return fourth != nullptr && fourth->tag == CancelledMark;
}

QVariant HeaderField(const QSqlRecord& header, const QString& column) {
  const int index = header.indexOf(column);
  return index < 0 ? QVariant() : header.value(index);
}

QString PageDateText(const QVariant& value) {
  const QDateTime parsed = services::ParseStoreDateTime(value);
  return parsed.isValid() ? parsed.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

void KeepHeaderValues(const QSqlRecord& header, Sale& sale, const SaleHeaderContext& context) {
  // Pre-tickets keep no invoice number, dates, times, code or credit-note code; those fields stay
  // empty on the sale.
  if (sale.source != SaleSource::Preticket) {
    sale.CodigoDeFactura = Text(header, "CodigoDeFactura");
    sale.FechaDeFactura = PageDateText(HeaderField(header, QStringLiteral("FechaDeFactura")));
    sale.HoraDeFactura = TimeText(HeaderField(header, QStringLiteral("HoraDeFactura")));
    sale.Codigo = Text(header, "Codigo");
    sale.Fecha = PageDateText(HeaderField(header, QStringLiteral("Fecha")));
    sale.Hora = TimeText(HeaderField(header, QStringLiteral("hora")));
    sale.codigoNC = Text(header, "codigoNC");
  }
  sale.TipoCobro = Text(header, "TipoCobro");
  sale.RSA = Text(header, "RSA");
  sale.Serie = Text(header, "Serie");
  sale.codigoT = Text(header, "codigoT");
  // External series and code are read only in Portuguese mode, and `RSAvd` is read only when the
  // signature columns are also switched on.
  if (context.run.portugueseMode) {
    sale.SerieExterna = Text(header, "SerieExterna");
    sale.CodigoExterno = Text(header, "CodigoExterno");
    if (context.run.signatureColumns) {
      sale.RSAvd = Text(header, "RSAvd");
    }
  }
  // The split-payment parts are read only when the page foot names the payment; otherwise they
  // keep their defaults.
  if (context.keepPaymentParts) {
    sale.TipoCobroMixto = Text(header, "TipoCobroMixto");
    sale.TipoCobroMixto2 = Text(header, "TipoCobroMixto2");
    sale.CobroMixto = Amount(header, QStringLiteral("CobroMixto"), context);
    sale.CobroMixto2 = Amount(header, QStringLiteral("CobroMixto2"), context);
  }
  sale.tarifa = Text(header, "tarifa");
  sale.Cliente4 = Text(header, "Cliente4");
  sale.Cliente5 = Text(header, "Cliente5");
  sale.Cuenta = Text(header, "Cuenta");
  sale.ImpresaA4A5 = Text(header, "ImpresaA4A5");
}

void ShowHeader(PageModel& page, const QSqlRecord& header, const Sale& sale,
                const SaleHeaderContext& context) {
  // The switch picks the invoice date and time columns or the sale's own date and time columns.
  const bool invoiceDate = context.run.showInvoiceDateTime;
  const QString dateColumn =
      invoiceDate ? QStringLiteral("FechaDeFactura") : QStringLiteral("Fecha");
  const QString timeColumn = invoiceDate ? QStringLiteral("HoraDeFactura") : QStringLiteral("hora");
  SetText(page, elements::Date, PageDateText(HeaderField(header, dateColumn)));
  SetText(page, elements::Time, TimeText(HeaderField(header, timeColumn)));

  SetText(page, elements::SellerCode, Text(header, "Vendedor"));
  SetText(page, elements::SellerName, context.sellerName);

  // Only live sales in Portuguese mode get the copy label: "Segunda Via" once the sale is marked
  // printed on a page printer, "Original" otherwise.
  if (context.run.portugueseMode && sale.source == SaleSource::Live) {
    PageElement& copy = page.at(elements::CopyLine);
    copy.visible = true;
    copy.text = sale.ImpresaA4A5 == QStringLiteral("S") ? QStringLiteral("Segunda Via")
                                                        : QStringLiteral("Original");
  }
  ShowTotals(page, header, context);
  ShowTaxBands(page, header, context);
  // The company lines from the settings fill the seller block by row, up to the number of seller
  // lines.
  for (int row = 0; row < elements::SellerLines.count; ++row) {
    SetText(page, elements::SellerLines(row),
            context.settings.companyLines[static_cast<std::size_t>(row)]);
  }
  ShowClientBlock(page, header, sale, context);
  // This must follow `ShowClientBlock`, whose fourth client line it hides or replaces.
  if (context.run.portugueseMode) {
    ShowPortugueseFourthLine(page, sale);
  }
  PageElement& sellerCaption = page.at(elements::SellerCaption);
  // Appends a space and the upper-cased commercial name to whatever text the caption already
  // holds.
  sellerCaption.text += QLatin1Char(' ') + context.settings.commercialName.toUpper();
}

} // namespace invoice
