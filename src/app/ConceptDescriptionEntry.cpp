#include "app/ConceptDescriptionEntry.h"

#include "description/DescriptionEntry.h"

namespace app {

std::optional<QString> ConceptDescriptionEntry::enterDescription(const QString& initialText) {
  return description::RunConceptEntry(initialText, m_run, m_profile, m_parent);
}

} // namespace app
