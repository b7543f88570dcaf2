#pragma once

#include "app/ConceptDescriptionEntry.h"
#include "app/LauncherClientSearch.h"
#include "app/PickerPrinterPicker.h"
#include "clients/ClientEntryController.h"
#include "invoice/form/ClientEntry.h"
#include "pickers/PickerPresenter.h"
#include "services/RunSettings.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace services {
class Dialogs;
class Store;
} // namespace services

namespace app {

// What the run decides about its forms.
struct RunFormsSetup {
  const services::Store& store;
  services::Dialogs& dialogs;
  services::RunSettings run;
  QString applicationFolder;
  bool batch = false;
  std::optional<QString> pick; // --pick: the row a batch run's picker takes
  std::function<QStringList()> installedPrinters;
};

// The touch forms one run offers the invoice. A windowed run opens them as windows; a batch run
// opens none: its pickers take --pick (or are cancelled) and its client entry is always cancelled.
class RunForms {
 public:
  explicit RunForms(RunFormsSetup setup);
  RunForms(const RunForms&) = delete;
  RunForms& operator=(const RunForms&) = delete;

  invoice::ClientEntry& clientEntry() { return *m_clientEntry; }
  invoice::PrinterPicker& printerPicker() { return m_printerPicker; }

 private:
  pickers::PickerContext pickerContext(const RunFormsSetup& setup);

  // Referred to by the contexts below: declared first so it is there before them.
  services::RunSettings m_run;
  ConceptDescriptionEntry m_descriptionEntry;
  std::unique_ptr<pickers::PickerPresenter> m_presenter;
  PickerPrinterPicker m_printerPicker;
  LauncherClientSearch m_clientSearch;
  std::optional<clients::ClientEntryContext> m_clientContext;
  std::unique_ptr<invoice::ClientEntry> m_clientEntry;
};

} // namespace app
