/*
 * Runs the client entry form modally. The controller is loaded with the invoice lines before the
 * dialog is built, and its answer is read after exec returns, whatever the dialog's result.
 */
#include "clients/ClientEntry.h"

#include "clients/ClientEntryDialog.h"

namespace clients {

std::optional<ClienteDevuelto> RunClientEntry(const std::array<QString, 4>& invoiceLines,
                                              const ClientEntryContext& context, QWidget* parent) {
  ClientEntryController controller(context);
  controller.open(invoiceLines);
  ClientEntryDialog dialog(controller, parent);
  dialog.exec();
  return controller.returned();
}

} // namespace clients
