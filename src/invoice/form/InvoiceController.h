#pragma once

#include "invoice/form/Browsing.h"
#include "invoice/form/ClientButton.h"
#include "invoice/form/InvoiceForms.h"
#include "invoice/form/TicketCommand.h"
#include "invoice/load/Sale.h"
#include "invoice/load/SaleLoadError.h"
#include "invoice/page/PageModel.h"
#include "invoice/print/PrintJob.h"
#include "invoice/render/LogoSettings.h"
#include "services/RunSettings.h"
#include "services/money/RegionalSettings.h"

#include <QString>

#include <expected>
#include <functional>
#include <optional>

namespace services {
class Dialogs;
class Store;
} // namespace services

namespace invoice {

class InvoicePrinting;
class SettingsSource;

// What the invoice form works with: the open store, its settings, the operator and the folders.
struct InvoiceEnvironment {
  const services::Store& store;
  SettingsSource& settings;
  services::Dialogs& dialogs;
  services::RunSettings run;
  QString applicationFolder;
  QString dataFolder;
  services::RegionalSettings regional = services::RegionalSettings();
};

// What the window does after a button or an activation.
enum class FormAction {
  Stay,   // nothing more: repaint
  Reload, // another version or pre-ticket was loaded: activate and repaint as a new showing
  Close,  // the form has closed: end the run
};

struct Activation {
  FormAction action = FormAction::Stay;
  bool bringToFront = false; // the shop wants the window pulled to the front after a short wait
};

// The invoice form `frmFacturaVentaMostrador` without its window: it owns the page and the sale,
// builds the page in the order the printing and the layout files expect (design, captions and
// button states, the sale, then the tax box, foot texts, logo and bold blocks) and runs the
// buttons. The window and the batch run both drive it, so they show and print the same page.
class InvoiceController {
 public:
  InvoiceController(InvoiceEnvironment environment, InvoiceForms forms);

  // Builds the page for the sale of the command line. A sale that is not there (a store without a
  // Facturas table included), or a key that is no number, is told to the operator ("No existe el
  // ticket indicado."); a store that cannot say is told with the store's reason. Either way the
  // form does not open.
  [[nodiscard]] std::expected<void, SaleLoadError> load();
  // Called with the page once it is loaded (the tool's --page-json).
  void onPageLoaded(std::function<void(const PageModel&)> callback);

  // The form's activation: the first one replays the saved grid offset; in TicketBAI mode shows the
  // signature and QR, or asks for a provisional copy and closes on "No".
  Activation activate();
  // "A4A5_" + the number the page shows: how other programs find this window.
  QString windowTitle() const;

  void setPrinting(InvoicePrinting* printing) { m_printing = printing; }
  // `cmdImprimir`: the print job, or the next document while browsing.
  FormAction print();
  // `cmdImprimirT` while browsing ("<<<"): the previous version or pre-ticket, not before the
  // first.
  FormAction previous();
  // `cmdImprimirT`: the previous document while browsing, else the sale handed back to the
  // point-of-sale program as a ticket; a Portuguese run then closes the form.
  FormAction printTicket();
  // `cmdCerrar`, and Escape: leaves the closing flag for the point-of-sale program and closes.
  FormAction close();

  // `Button1` and `Button2`: more room for the header block or for the lines.
  bool moveBoundaryDown();
  bool moveBoundaryUp();
  // `cmdNavegadorUsuario(index)`.
  void navigate(int index);

  // The client lines the operator may type into: shown and not locked.
  bool isClientEditable(int row) const;
  void setClientLine(int row, const QString& text);
  // Leaving the client box `row`: the first box recalls a known client into the other three. Only
  // a box the operator may type into recalls (a cancelled sale's client is locked). True when the
  // boxes changed.
  bool leaveClientBox(int row);
  // `cmdConsultaCliente(n)`: the client entry form on the client boxes; afterwards the window gives
  // the focus to the first client box unless the shop refused.
  ClientButtonOutcome pressClientButton();
  // The double-click on the document label `lbl(1)`: the next document of a Portuguese sale. True
  // when the page changed.
  bool switchDocument();

  const PageModel& page() const { return m_page; }
  PageModel& page() { return m_page; }
  const Sale& sale() const { return m_sale; }
  const LogoSettings& logo() const { return m_logo; }
  // What the form was given; its run settings are the command line's, browsing or not.
  const InvoiceEnvironment& environment() const { return m_environment; }
  // The command line's settings with the version or pre-ticket being browsed: what the load, the
  // button states and the print job read.
  services::RunSettings documentRun() const { return m_browsing.appliedTo(m_environment.run); }
  const Browsing& browsing() const { return m_browsing; }
  const InvoiceForms& forms() const { return m_forms; }
  // What the last run of the print job gave, if it ran.
  const std::optional<PrintResult>& lastPrint() const { return m_lastPrint; }
  // How the last ticket command ended, if it ran (not while browsing).
  const std::optional<TicketOutcome>& lastTicket() const { return m_lastTicket; }
  bool isClosed() const { return m_closed; }

 private:
  bool isStoreWithoutSales(const SaleLoadError& error) const;
  void tellLoadFailure(const SaleLoadError& error);
  void finishPage();
  int currencyDecimals() const;
  QString paymentName(const QString& code) const;
  FormAction showNumber(qint64 number);
  // Unloading the form keeps the grid offset for the next run.
  void unload();

  InvoiceEnvironment m_environment;
  InvoiceForms m_forms;
  ClientButton m_clientButton;
  Browsing m_browsing;
  PageModel m_page;
  Sale m_sale;
  LogoSettings m_logo;
  InvoicePrinting* m_printing = nullptr;
  std::optional<PrintResult> m_lastPrint;
  std::optional<TicketOutcome> m_lastTicket;
  std::function<void(const PageModel&)> m_pageLoaded;
  bool m_activated = false;
  bool m_closed = false;
};

} // namespace invoice
