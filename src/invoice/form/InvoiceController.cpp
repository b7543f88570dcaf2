/*
 * Drives the invoice form without a window, keeping the page, the sale and the browsing position
 * that the window and the batch run both read. `load` rebuilds the page from the design for the
 * document being browsed, tells the operator why it failed, and runs `finishPage` only after a
 * successful sale read. The buttons (`print`, `previous`, `printTicket`, `close`) and the client
 * and boundary actions all check `m_closed`, which `unload` sets and only `load` clears, so
 * nothing acts on a closed form. `showNumber` moves the browsing position, unloads and loads
 * again, so each document shown starts with a fresh page and its own first activation.
 */
#include "invoice/form/InvoiceController.h"

#include "invoice/form/ClosingFlag.h"
#include "invoice/form/PageStates.h"
#include "invoice/form/RowNavigation.h"
#include "invoice/load/ClientRecall.h"
#include "invoice/load/DocumentSwitch.h"
#include "invoice/load/FootTexts.h"
#include "invoice/load/PageCaptions.h"
#include "invoice/load/SaleLoadSettings.h"
#include "invoice/load/SaleLoader.h"
#include "invoice/load/TaxBox.h"
#include "invoice/load/TicketBaiSignature.h"
#include "invoice/page/DesignPage.h"
#include "invoice/page/GridBoundary.h"
#include "invoice/page/InvoiceTexts.h"
#include "invoice/page/PageElements.h"
#include "invoice/page/SettingsSource.h"
#include "invoice/print/InvoicePrinting.h"
#include "services/Dialogs.h"
#include "services/FileLookup.h"
#include "services/money/Conversions.h"
#include "services/store/SaleLookup.h"
#include "services/store/SettingsCatalogue.h"
#include "services/store/Store.h"
#include "services/text/GeneralTranslation.h"

#include <algorithm>

namespace invoice {

namespace {

// The caption the ticket button carries while browsing; `previous` and `printTicket` compare the
// button's text with it to tell browsing from a normal run.
const QString PreviousCaption = QStringLiteral("<<<");

QString ClientBoxName(int row) {
  return elements::ClientLines(row);
}

} // namespace

InvoiceController::InvoiceController(InvoiceEnvironment environment, InvoiceForms forms)
    : m_environment(std::move(environment)), m_forms(forms),
      m_clientButton(m_environment.settings, m_environment.dialogs, m_forms.clientEntry,
                     m_environment.run.portugueseMode),
      m_browsing(Browsing::FromRun(m_environment.run)) {}

void InvoiceController::onPageLoaded(std::function<void(const PageModel&)> callback) {
  m_pageLoaded = std::move(callback);
}

std::expected<void, SaleLoadError> InvoiceController::load() {
  // Uses the browsed version or pre-ticket rather than the bare command line, so after
  // `showNumber` the new number is the one read.
  const services::RunSettings run = documentRun();
  m_page = CreateDesignPage();
  m_sale = Sale{};
  // Cleared here because `showNumber` unloads before reloading; without this the new document's
  // buttons would all be dead.
  m_closed = false;
  ApplyCaptions(m_page, m_environment.settings, run.portugueseMode);
  ApplyButtonStates(m_page, run);
  const SaleLoader loader(m_environment.store, m_environment.dialogs, run,
                          m_environment.applicationFolder, m_environment.regional);
  if (auto loaded = loader.load(m_page, m_sale); !loaded) {
    // Rewritten to NotFound so that `tellLoadFailure` shows the "does not exist" message instead
    // of the store's error detail.
    if (isStoreWithoutSales(loaded.error())) {
      loaded.error().kind = SaleLoadError::Kind::NotFound;
    }
    tellLoadFailure(loaded.error());
    // Returns the error after any rewrite, so the caller sees the same kind the operator was told.
    return loaded;
  }
  finishPage();
  if (m_pageLoaded) {
    m_pageLoaded(m_page);
  }
  return {};
}

// A shop whose store has no Facturas table has no sales at all: the operator hears that the sale
// does not exist, as for a code that is not there. Asked only once the sale's read has failed, so a
// normal load runs no extra query; any other failure stays a store error.
bool InvoiceController::isStoreWithoutSales(const SaleLoadError& error) const {
  if (error.kind != SaleLoadError::Kind::Store || m_sale.source != SaleSource::Live) {
    return false;
  }
  // A sale code that is not a whole number cannot be checked, so the error stays a store error.
  const auto code = services::wholeNumber(m_environment.run.saleCode);
  if (!code) {
    return false;
  }
  const auto exists = services::SaleExists(m_environment.store.principal(), *code);
  // Only a definite "no" counts; if the existence query itself fails, the optional is empty and
  // the original store error is kept.
  return exists.has_value() && !*exists;
}

void InvoiceController::tellLoadFailure(const SaleLoadError& error) {
  const bool portuguese = m_environment.run.portugueseMode;
  // Store and damaged-value errors are critical and carry the detail. Every other kind, NotFound
  // included, gets the plain information message.
  if (error.kind == SaleLoadError::Kind::Store) {
    m_environment.dialogs.message(
        services::MessageKind::Critical, QString(),
        services::TraducirGeneral(QStringLiteral("No se pudo leer la venta."), portuguese) +
            QStringLiteral("\r\n\r\n") + error.detail);
    return;
  }
  if (error.kind == SaleLoadError::Kind::DamagedValue) {
    m_environment.dialogs.message(
        services::MessageKind::Critical, QString(),
        TraducirTexto(
            QStringLiteral("La venta tiene un importe dañado; no se imprime ni se marca."),
            portuguese) +
            QStringLiteral("\r\n\r\n") + error.detail);
    return;
  }
  m_environment.dialogs.message(
      services::MessageKind::Information, QString(),
      services::TraducirGeneral(QStringLiteral("No existe el ticket indicado."), portuguese));
}

void InvoiceController::finishPage() {
  // Read once and shared by the tax box and the foot texts, so both round amounts the same way.
  const int decimals = currencyDecimals();
  ApplyTaxBox(m_page, m_sale, decimals, m_environment.regional);
  FootTextOptions foot;
  // The payment text is switched on only when that marker file sits in the application folder.
  foot.paymentText =
      services::MarkerFileExists(m_environment.applicationFolder, QStringLiteral("cFPA4A5.ocx"));
  foot.currencyDecimals = decimals;
  foot.regional = m_environment.regional;
  // Payment codes are resolved to names through the principal store each time the foot texts ask.
  ApplyFootTexts(m_page, m_sale, foot, m_environment.settings,
                 [this](const QString& code) { return paymentName(code); });
  m_logo = ReadLogoSettings(m_environment.dataFolder, m_environment.settings);
  ApplyBoldBlocks(m_page, m_environment.settings);
}

int InvoiceController::currencyDecimals() const {
  return CurrencyDecimalsFromSetting(
      m_environment.settings.read(services::settings::CurrencyDecimals));
}

QString InvoiceController::paymentName(const QString& code) const {
  return ReadPaymentName(m_environment.store.principal(), code);
}

Activation InvoiceController::activate() {
  const services::RunSettings& run = m_environment.run;
  // The saved grid offset is replayed only on the first activation of a showing. `showNumber`
  // clears the flag, so each newly loaded document gets its own replay.
  if (!m_activated) {
    m_activated = true;
    GridBoundary(m_page, run.portugueseMode)
        .replay(m_environment.settings.read(services::settings::GridTopOffset));
  }
  if (run.ticketBaiClient) {
    const QString identifier =
        ReadTicketBaiIdentifier(m_environment.store.principal(), m_page.at(elements::Series).text,
                                m_page.at(elements::Code).text);
    TicketBaiSignature signature(m_page, m_environment.settings, m_environment.dialogs,
                                 m_environment.dataFolder, run.portugueseMode);
    // A refused signature unloads, which marks the form closed and saves the grid offset, and asks
    // the window to close.
    if (!signature.show(identifier)) {
      unload();
      return {FormAction::Close, false};
    }
  }
  // The signature element is made visible on every activation that keeps the form open.
  m_page.at(elements::Signature).visible = true;
  // The window is pulled to the front only when that marker file exists.
  return {FormAction::Stay, services::MarkerFileExists(m_environment.applicationFolder,
                                                       QStringLiteral("cGetFocoA4A5.ocx"))};
}

QString InvoiceController::windowTitle() const {
  return QStringLiteral("A4A5_") + m_page.at(elements::Code).text;
}

FormAction InvoiceController::print() {
  // With no print job attached, or after closing, the button does nothing.
  if (m_printing == nullptr || m_closed) {
    return FormAction::Stay;
  }
  // The job hides the buttons, prepares the page for the paper and applies frames and layout
  // files: it gets a copy, so a failed or cancelled print leaves the screen as the operator had
  // it. Nothing needs to come back: a printed sale closes the form, a next document is loaded
  // afresh, and a document the conversion numbered before a failure is found in the store again
  // by the next print.
  PageModel paper = m_page;
  m_lastPrint = m_printing->print(paper, m_sale);
  switch (m_lastPrint->outcome) {
  case PrintOutcome::ShowNext:
    // While browsing, a print moves to the next number through a full unload and reload.
    return showNumber(m_lastPrint->nextNumber);
  case PrintOutcome::Printed:
  case PrintOutcome::Close:
    unload();
    return FormAction::Close;
  case PrintOutcome::StayOpen:
  case PrintOutcome::Failed:
    break;
  }
  return FormAction::Stay;
}

FormAction InvoiceController::previous() {
  const PageElement& button = m_page.at(elements::PrintTicket);
  // Acts only while the button shows "<<<", that is, while browsing.
  if (m_closed || button.text != PreviousCaption) {
    return FormAction::Stay;
  }
  const auto before = m_browsing.previous();
  // When browsing is already at the first document, there is no earlier one and the form stays.
  return before ? showNumber(*before) : FormAction::Stay;
}

FormAction InvoiceController::printTicket() {
  if (m_closed) {
    return FormAction::Stay;
  }
  if (m_page.at(elements::PrintTicket).text == PreviousCaption) {
    return previous();
  }
  const bool portuguese = m_environment.run.portugueseMode;
  TicketCommand ticket(
      m_page, m_sale,
      {m_environment.store, m_environment.dialogs, m_environment.run, m_forms.conversion,
       [portuguese](const QString& text) { return TraducirTexto(text, portuguese); }});
  m_lastTicket = ticket.run();
  // Handing the sale back closes the form only in Portuguese mode; a Spanish run stays open on the
  // same page.
  if (*m_lastTicket == TicketOutcome::HandedBack && portuguese) {
    // Closed as after printing: the closing flag belongs to the close button.
    unload();
    return FormAction::Close;
  }
  return FormAction::Stay;
}

FormAction InvoiceController::showNumber(qint64 number) {
  // The order matters. Browsing moves first so that `load`'s `documentRun` reads the new number,
  // and `unload` runs before `load` replaces `m_page`, so the offset saved is the old page's.
  m_browsing.moveTo(number);
  unload();
  // The form is shown again on the other document: a new showing, a new first activation.
  m_activated = false;
  // The failed load has already told the operator, so the form closes.
  if (!load()) {
    return FormAction::Close;
  }
  return FormAction::Reload;
}

FormAction InvoiceController::close() {
  // A second close writes no second flag; it only repeats the answer.
  if (m_closed) {
    return FormAction::Close;
  }
  const services::RunSettings& run = m_environment.run;
  // A failed write is only logged; the form closes either way.
  if (!WriteClosingFlag(m_environment.applicationFolder, run.saleCode, run.saleSeries)) {
    // The point-of-sale program waits for this file; say why it will not come.
    qWarning("The closing flag file could not be written in %s",
             qUtf8Printable(m_environment.applicationFolder));
  }
  unload();
  return FormAction::Close;
}

void InvoiceController::unload() {
  m_closed = true;
  // The setting is written only when the boundary reports an offset to save; otherwise the stored
  // value is left untouched.
  const auto offset = GridBoundary(m_page, m_environment.run.portugueseMode).offsetToSave();
  if (offset) {
    m_environment.settings.write(services::settings::GridTopOffset, *offset);
  }
}

bool InvoiceController::moveBoundaryDown() {
  return GridBoundary(m_page, m_environment.run.portugueseMode).moveDown();
}

bool InvoiceController::moveBoundaryUp() {
  return GridBoundary(m_page, m_environment.run.portugueseMode).moveUp();
}

void InvoiceController::navigate(int index) {
  NavigateRows(m_page.grid(), index);
}

bool InvoiceController::isClientEditable(int row) const {
  // The range check comes before the lookup, so an out-of-range row never builds a box name.
  if (row < 0 || row >= elements::ClientLines.count) {
    return false;
  }
  const PageElement* box = m_page.find(ClientBoxName(row));
  // Checking `m_closed` makes every client box read-only once the form has closed.
  return box != nullptr && box->visible && !box->locked && !m_closed;
}

void InvoiceController::setClientLine(int row, const QString& text) {
  if (isClientEditable(row)) {
    m_page.at(ClientBoxName(row)).text = text;
  }
}

bool InvoiceController::leaveClientBox(int row) {
  if (!isClientEditable(row)) {
    return false;
  }
  const ClientRecall recall(m_environment.store.principal(), m_environment.run);
  // The client button's last fourth answer goes to the recall along with the text the operator
  // left in the box.
  const auto recalled =
      recall.onBoxLeft(row, m_page.at(ClientBoxName(row)).text, m_clientButton.lastFourthAnswer());
  if (!recalled) {
    return false;
  }
  // The recall fills the boxes under the first one.
  for (std::size_t line = 0; line < recalled->size(); ++line) {
    m_page.at(ClientBoxName(static_cast<int>(line) + 1)).text = recalled->at(line);
  }
  return true;
}

ClientButtonOutcome InvoiceController::pressClientButton() {
  if (m_closed) {
    return ClientButtonOutcome::Cancelled;
  }
  // After closing, the client form is not shown and the press counts as cancelled.
  return m_clientButton.press(m_page);
}

bool InvoiceController::switchDocument() {
  if (m_closed) {
    return false;
  }
  const auto switched = DocumentSwitch(m_environment.store).showNext(m_page, m_sale);
  if (!switched) {
    // Nothing on screen changes; the operator can try again.
    qWarning("The linked document could not be read: %s", qUtf8Printable(switched.error()));
    return false;
  }
  // The read succeeded; the value says whether the page actually changed.
  return *switched;
}

} // namespace invoice
