#pragma once

#include "pickers/DescriptionEntry.h"
#include "services/RunSettings.h"

class QWidget;

namespace services {
class StoreConnection;
}

namespace app {

// The picker's keyboard button: the description form in concept mode on the search text.
class ConceptDescriptionEntry : public pickers::DescriptionEntry {
 public:
  ConceptDescriptionEntry(services::RunSettings run, const services::StoreConnection& profile,
                          QWidget* parent = nullptr)
      : m_run(std::move(run)), m_profile(profile), m_parent(parent) {}

  std::optional<QString> enterDescription(const QString& initialText) override;

 private:
  services::RunSettings m_run;
  const services::StoreConnection& m_profile;
  QWidget* m_parent;
};

} // namespace app
