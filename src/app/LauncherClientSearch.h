#pragma once

#include "clients/ClientSearch.h"
#include "pickers/PickerContext.h"

namespace pickers {
class PickerPresenter;
}

namespace app {

// The client entry form's search button: the touch client picker on the main store, starting from
// the key box. The run has no country list, so the country box's picker finds nothing.
class LauncherClientSearch : public clients::ClientSearch {
 public:
  LauncherClientSearch(pickers::PickerContext context, pickers::PickerPresenter& presenter)
      : m_context(std::move(context)), m_presenter(presenter) {}

  std::optional<QString> pickClient(const QString& keyBoxText) override;
  std::optional<QString> pickCountry() override { return std::nullopt; }

 private:
  pickers::PickerContext m_context;
  pickers::PickerPresenter& m_presenter;
};

} // namespace app
