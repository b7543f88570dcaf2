#pragma once

#include "services/RunSettings.h"

#include <QtGlobal>

#include <optional>

namespace invoice {

// A sale's archived versions and its pre-tickets are both numbered from 1; the browsing buttons
// step through them. The form owns the number shown, the print job counts the documents: both
// step by these rules.

// The number the run names for its browsing mode (versions before pre-tickets); none outside
// browsing or when the field holds no whole number.
inline std::optional<qint64> BrowsedNumber(const services::RunSettings& run) {
  if (!run.archivedVersionMode && !run.preticketMode) {
    return std::nullopt;
  }
  return services::wholeNumber(
      (run.archivedVersionMode ? run.currentVersion : run.currentPreticket).trimmed());
}

// The document after `shown` when the sale holds `count`; none at the last. A number not named
// counts as before the first.
inline std::optional<qint64> NextBrowsed(std::optional<qint64> shown, qint64 count) {
  const qint64 current = shown.value_or(0);
  return current < count ? std::optional<qint64>(current + 1) : std::nullopt;
}

// The document before `shown`; none at the first or when no number is named.
inline std::optional<qint64> PreviousBrowsed(std::optional<qint64> shown) {
  return shown && *shown > 1 ? std::optional<qint64>(*shown - 1) : std::nullopt;
}

} // namespace invoice
