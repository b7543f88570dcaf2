#pragma once

#include "app/ExitCode.h"
#include "services/RunSettings.h"

namespace services {
class Dialogs;
class Store;
} // namespace services

namespace app {

// Stands in for the invoice form until sale loading and printing exist: it finds the sale the
// command line names (key modes 1 and 4) and, in a windowed run, shows its code in a plain window
// until the operator closes it.
class InvoiceStandIn {
 public:
  InvoiceStandIn(const services::Store& store, const services::RunSettings& run,
                 services::Dialogs& dialogs);

  // Finds the sale named by field 15: Ok when it exists (or the key mode names none); Failure when
  // it does not, the operator told "No existe el ticket indicado."; StoreUnavailable when the store
  // cannot say, the operator told why.
  ExitCode loadSale();
  void showWindow();

 private:
  const services::Store& m_store;
  const services::RunSettings& m_run;
  services::Dialogs& m_dialogs;
};

} // namespace app
