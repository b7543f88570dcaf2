/*
 * Puts a TicketBAI signature on the page and decides whether the sale may be printed. show writes
 * the identifier into the signature element, then loadQrPicture finds and sizes the QR picture.
 * When either is missing, the signature reads a no-signature text and askForProvisionalCopy
 * retitles the page and lets the operator choose. The page, settings and dialogs are held by
 * reference, so they must outlive the object.
 */
#include "invoice/load/TicketBaiSignature.h"

#include "invoice/load/TicketBaiQr.h"
#include "invoice/page/PageElements.h"
#include "invoice/page/PageModel.h"
#include "invoice/page/SettingsSource.h"
#include "services/Dialogs.h"
#include "services/RunSettings.h"
#include "services/store/SettingsCatalogue.h"
#include "services/text/GeneralTranslation.h"

#include <QFileInfo>
#include <QImage>
#include <QSize>

#include <algorithm>

namespace invoice {

namespace {

const QString NoSignatureFound = QStringLiteral("SIN FIRMA ENCONTRADA");

} // namespace

TicketBaiSignature::TicketBaiSignature(PageModel& page, const SettingsSource& settings,
                                       services::Dialogs& dialogs, QString dataFolder,
                                       bool portugueseMode)
    : m_page(page), m_settings(settings), m_dialogs(dialogs), m_dataFolder(std::move(dataFolder)),
      m_portugueseMode(portugueseMode) {}

bool TicketBaiSignature::show(const QString& identifier) {
  PageElement& signature = m_page.at(elements::Signature);
  if (identifier.isEmpty()) {
    // The no-signature text and the new title are set before the question, so they stay on the
    // page whatever the operator answers.
    signature.text = translated(NoSignatureFound);
    return askForProvisionalCopy(QStringLiteral(
        "No se puede imprimir venta no firmada. ¿Desea documento impreso de resguardo?"));
  }
  signature.text = identifier;
  if (loadQrPicture()) {
    return true;
  }
  // The identifier written above is replaced, since a signed sale without its picture prints as
  // unsigned.
  signature.text = translated(NoSignatureFound);
  return askForProvisionalCopy(
      QStringLiteral("No se puede imprimir venta firmada, pero sin código QR encontrado en disco. "
                     "¿Desea documento impreso de resguardo?"));
}

bool TicketBaiSignature::loadQrPicture() {
  const auto path =
      TicketBaiQrPath(m_dataFolder, m_settings.read(services::settings::TicketBaiFolder),
                      m_page.at(elements::Series).text, m_page.at(elements::Code).text);
  // An unusable series, number or sub-folder and a file that is absent or not a regular file all
  // count as no picture, which leads to the provisional-copy question.
  if (!path || !QFileInfo(*path).isFile()) {
    return false;
  }
  PageElement& qr = m_page.at(elements::Qr);
  const QImage picture(*path);
  if (picture.isNull()) {
    // The file is there but unreadable: the sale is signed, so no provisional copy is asked for;
    // the page simply goes without its picture.
    qr.visible = false;
    return true;
  }
  // The setting only picks a divisor: picture pixels become page units through TwipsPerPixel and
  // are then divided, so a 300-pixel-wide picture with divisor 3 asks for 100 × TwipsPerPixel.
  const int divisor = TicketBaiQrDivisor(m_settings.read(services::settings::TicketBaiQrSize));
  // At the chosen size, but no larger than the room its box has on the page.
  const QSize chosen(picture.width() * TwipsPerPixel / divisor,
                     picture.height() * TwipsPerPixel / divisor);
  // Each side is kept at least 1, so a box with zero or negative size still gives a usable target
  // for scaling.
  const QSize room(std::max(1, qr.width), std::max(1, qr.height));
  // A size that already fits is kept; otherwise it shrinks into the box keeping its proportions,
  // so a 2000×1000 request in a 1425×1395 box becomes 1425×712.
  const QSize shown =
      chosen.boundedTo(room) == chosen ? chosen : chosen.scaled(room, Qt::KeepAspectRatio);
  qr.picture = picture;
  qr.width = shown.width();
  qr.height = shown.height();
  qr.visible = true;
  return true;
}

bool TicketBaiSignature::askForProvisionalCopy(const QString& question) {
  QString caption = m_settings.read(services::settings::TicketBaiProvisionalCaption);
  // Colons are stripped and one is added back, so "Copia:" and "Copia" both become "Copia:"; an
  // empty or colon-only setting falls back to the translated default.
  caption.remove(QLatin1Char(':'));
  m_page.at(elements::Title).text =
      caption.isEmpty() ? translated(QStringLiteral("Resguardo:")) : caption + QLatin1Char(':');
  // The operator's answer becomes the result of show, so refusing stops the print.
  return m_dialogs.question(translated(QStringLiteral("Firma")), translated(question));
}

QString TicketBaiSignature::translated(const QString& text) const {
  return services::TraducirGeneral(text, m_portugueseMode);
}

} // namespace invoice
