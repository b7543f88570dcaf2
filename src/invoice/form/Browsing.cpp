#include "invoice/form/Browsing.h"

#include "invoice/print/BrowsedDocuments.h"

namespace invoice {

Browsing Browsing::FromRun(const services::RunSettings& run) {
  Browsing browsing;
  if (run.archivedVersionMode) {
    browsing.m_mode = BrowsingMode::Versions;
  } else if (run.preticketMode) {
    browsing.m_mode = BrowsingMode::Pretickets;
  }
  browsing.m_current = BrowsedNumber(run);
  return browsing;
}

std::optional<qint64> Browsing::previous() const {
  return isActive() ? PreviousBrowsed(m_current) : std::nullopt;
}

services::RunSettings Browsing::appliedTo(const services::RunSettings& commandLine) const {
  services::RunSettings run = commandLine;
  if (!isActive() || !m_current) {
    return run;
  }
  (m_mode == BrowsingMode::Versions ? run.currentVersion : run.currentPreticket) =
      QString::number(*m_current);
  return run;
}

} // namespace invoice
