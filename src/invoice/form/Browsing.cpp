#include "invoice/form/Browsing.h"

#include "services/money/Conversions.h"

namespace invoice {

Browsing Browsing::FromRun(const services::RunSettings& run) {
  Browsing browsing;
  if (run.archivedVersionMode) {
    browsing.m_mode = BrowsingMode::Versions;
  } else if (run.preticketMode) {
    browsing.m_mode = BrowsingMode::Pretickets;
  } else {
    return browsing;
  }
  const QString& number =
      browsing.m_mode == BrowsingMode::Versions ? run.currentVersion : run.currentPreticket;
  browsing.m_current = services::wholeNumber(number.trimmed());
  return browsing;
}

std::optional<qint64> Browsing::previous() const {
  if (!isActive() || !m_current || *m_current <= 1) {
    return std::nullopt;
  }
  return *m_current - 1;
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
