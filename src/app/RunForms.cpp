#include "app/RunForms.h"

#include "app/FormClientEntry.h"
#include "invoice/form/NoClientEntry.h"
#include "pickers/BatchPickerPresenter.h"
#include "pickers/DialogPickerPresenter.h"
#include "services/store/Store.h"

namespace app {

namespace {

std::unique_ptr<pickers::PickerPresenter> PresenterFor(const RunFormsSetup& setup) {
  if (setup.batch) {
    return std::make_unique<pickers::BatchPickerPresenter>(setup.pick);
  }
  return std::make_unique<pickers::DialogPickerPresenter>();
}

} // namespace

RunForms::RunForms(RunFormsSetup setup)
    : m_run(setup.run), m_descriptionEntry(setup.run, setup.store.profile()),
      m_presenter(PresenterFor(setup)), m_printerPicker(pickerContext(setup), *m_presenter),
      m_clientSearch(pickerContext(setup), *m_presenter) {
  if (setup.batch) {
    m_clientEntry = std::make_unique<invoice::NoClientEntry>();
    return;
  }
  m_clientContext.emplace(clients::ClientEntryContext{setup.store, setup.dialogs, m_clientSearch,
                                                      m_run, setup.applicationFolder});
  m_clientEntry = std::make_unique<FormClientEntry>(FormClientEntry::onForm(*m_clientContext));
}

pickers::PickerContext RunForms::pickerContext(const RunFormsSetup& setup) {
  // A batch run's picker never shows its keyboard button.
  return {setup.store,
          setup.dialogs,
          m_run,
          setup.applicationFolder,
          setup.batch ? nullptr : &m_descriptionEntry,
          setup.installedPrinters};
}

} // namespace app
