/*
 * Writes the foot of the invoice page from the shop's settings and the sale, and sets the weight
 * of the client and seller blocks. FootWriter holds the page, sale and settings for one pass.
 * write first resets the payment details and both closing texts from the settings. It then may
 * append the payment and, for signed Portuguese documents, write the certification and copy lines.
 * The order matters because the certification line takes over the second closing text.
 */
#include "invoice/load/FootTexts.h"

#include "invoice/load/Sale.h"
#include "invoice/page/InvoiceTexts.h"
#include "invoice/page/PageElements.h"
#include "invoice/page/PageModel.h"
#include "invoice/page/SettingsSource.h"
#include "services/money/Amounts.h"
#include "services/money/Conversions.h"
#include "services/store/SettingsCatalogue.h"
#include "services/text/TextFields.h"

namespace invoice {

namespace {

namespace catalogue = services::settings;

// The Portuguese tax authority's certificate of this program, printed under every signed document.
const QString CertificateLine = QStringLiteral("Processado por programa certificado nº 8203/AT");
// One-based positions of the signature characters the mark keeps, separated by bars.
const QString SignatureMarkPositions = QStringLiteral("1|11|21|31");

// SetBold sets these weights together with the bold flag, so the two agree on every line it
// touches.
constexpr int BoldWeight = 700;
constexpr int RegularWeight = 400;

class FootWriter {
 public:
  FootWriter(PageModel& page, const Sale& sale, const FootTextOptions& options,
             const SettingsSource& settings, const PaymentNameLookup& paymentName)
      : m_page(page), m_sale(sale), m_run(sale.run), m_options(options), m_settings(settings),
        m_paymentName(paymentName) {}

  void write() {
    text(elements::PaymentDetails) = m_settings.read(catalogue::PaymentDetailsText);
    if (m_options.paymentText) {
      appendPayment();
    }
    text(elements::Closing1) = m_settings.read(catalogue::ClosingText1);
    text(elements::Closing2) = m_settings.read(catalogue::ClosingText2);
    // The certification line needs the signature columns; without them, the closing texts stay as
    // the shop wrote them.
    if (m_run.portugueseMode && m_run.signatureColumns) {
      writeCertificationLine();
      // The copy line is written only for sales settled elsewhere (_EXTERNA), and only when the
      // run asks for it.
      if (m_run.copyLineForExternal && m_sale.TipoCobro == QStringLiteral("_EXTERNA")) {
        writeCopyLine();
      }
    }
  }

 private:
  QString& text(const QString& name) { return m_page.at(name).text; }

  QString translated(const QString& spanish) const {
    return TraducirTexto(spanish, m_run.portugueseMode);
  }
  QString money(services::Money amount) const {
    return services::FormatAmount(amount, m_options.currencyDecimals, false, m_options.regional);
  }
  QString paidWith(const QString& code) const {
    return m_settings.read(catalogue::PaymentWord) + QLatin1Char(' ') + m_paymentName(code);
  }

  void appendPart(const QString& part) {
    QString& details = text(elements::PaymentDetails);
    // Parts are joined with " - ". For example, details "A" followed by the part "B" give "A - B";
    // an empty box takes the first part without a separator.
    details += details.isEmpty() ? part : QStringLiteral(" - ") + part;
  }

  void appendPayment() {
    const QString& code = m_sale.TipoCobro;
    if (code.isEmpty()) {
      return; // no sale, no payment to tell
    }
    if (code == QStringLiteral("_EFECTIVO")) {
      appendPart(translated(QStringLiteral("Pagado en EFECTIVO")));
    } else if (code == QStringLiteral("_DEVOLUCION") || code == QStringLiteral("_DEVO-OTROS")) {
      appendPart(m_settings.read(catalogue::RefundText));
    } else if (m_run.portugueseMode &&
               (code == QStringLiteral("_ANULAR") || code == QStringLiteral("_ANULADA"))) {
      // A cancelled document was never paid.
    } else if (code == QStringLiteral("_MIXTO")) {
      appendMixedPayment();
    } else {
      appendPart(paidWith(code));
    }
  }

  // Card (or other) payment first; then either a second payment with its amount or the cash that
  // made up the rest of the total.
  void appendMixedPayment() {
    appendPart(paidWith(m_sale.TipoCobroMixto));
    if (!m_sale.TipoCobroMixto2.isEmpty()) {
      appendPart(paidWith(m_sale.TipoCobroMixto2) + QLatin1Char(' ') + money(m_sale.CobroMixto2));
      return;
    }
    // The cash share is the page's printed total less the first mixed amount. For example, a total
    // of 50,00 and a CobroMixto of 30,00 give 20,00. When the subtraction yields no value, the
    // whole total is shown.
    const services::Money total = services::NzCurrency(text(elements::Total), m_options.regional);
    const services::Money cash = total.minus(m_sale.CobroMixto).value_or(total);
    appendPart(translated(QStringLiteral("Pagado en EFECTIVO")) + QLatin1Char(' ') + money(cash) +
               text(elements::VatCurrency));
  }

  void writeCertificationLine() {
    QString& second = text(elements::Closing2);
    // A non-empty second closing text moves to the end of the first, after a space, so that the
    // certification line can replace it without losing it.
    if (!second.isEmpty()) {
      text(elements::Closing1) += QLatin1Char(' ') + second;
    }
    // showInvoiceDateTime selects the RSAvd signature over RSA.
    const QString& signature = m_run.showInvoiceDateTime ? m_sale.RSAvd : m_sale.RSA;
    second = services::SignatureMark(signature, SignatureMarkPositions) + QLatin1Char('-') +
             CertificateLine;
  }

  void writeCopyLine() {
    // The sale's external series and code take precedence; when either is empty, the value already
    // on the page is used.
    const QString series =
        m_sale.SerieExterna.isEmpty() ? text(elements::Series) : m_sale.SerieExterna;
    const QString code =
        m_sale.CodigoExterno.isEmpty() ? text(elements::Code) : m_sale.CodigoExterno;
    text(elements::Closing3) =
        QStringLiteral("Cópia do documento original-FTM ") + series + QLatin1Char('/') + code;
  }

  PageModel& m_page;
  const Sale& m_sale;
  const services::RunSettings& m_run;
  const FootTextOptions& m_options;
  const SettingsSource& m_settings;
  const PaymentNameLookup& m_paymentName;
};

void SetBold(PageModel& page, const elements::ElementArray& lines, bool bold) {
  for (int row = 0; row < lines.count; ++row) {
    FontSpec& font = page.at(lines(row)).font;
    font.bold = bold;
    font.weight = bold ? BoldWeight : RegularWeight;
  }
}

} // namespace

void ApplyFootTexts(PageModel& page, const Sale& sale, const FootTextOptions& options,
                    const SettingsSource& settings, const PaymentNameLookup& paymentName) {
  FootWriter(page, sale, options, settings, paymentName).write();
}

void ApplyBoldBlocks(PageModel& page, const SettingsSource& settings) {
  // Anything but exactly "N", including an empty setting, means bold.
  SetBold(page, elements::ClientLines,
          settings.read(catalogue::ClientBlockBold) != QStringLiteral("N"));
  SetBold(page, elements::SellerLines,
          settings.read(catalogue::CompanyBlockBold) != QStringLiteral("N"));
}

} // namespace invoice
