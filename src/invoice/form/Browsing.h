#pragma once

#include "services/RunSettings.h"

#include <QtGlobal>

#include <optional>

namespace invoice {

// Which stored documents of one sale the print and ticket buttons step through.
enum class BrowsingMode {
  None,       // a sale shown to be printed
  Versions,   // the sale's archived versions, numbered from 1
  Pretickets, // the provisional bills counted on the sale, numbered from 1
};

// The form's place while browsing: the mode the command line chose and the number shown. The
// command line's settings are never written: the form keeps its own number and hands the load a
// copy of the settings with that number in the field the mode reads.
class Browsing {
 public:
  static Browsing FromRun(const services::RunSettings& run);

  BrowsingMode mode() const { return m_mode; }
  bool isActive() const { return m_mode != BrowsingMode::None; }
  // The number shown; none when the command line named none (the load then starts at the first).
  std::optional<qint64> current() const { return m_current; }

  // The document before the one shown; none at the first or outside browsing.
  std::optional<qint64> previous() const;

  void moveTo(qint64 number) { m_current = number; }

  // The command line's settings with the number shown in the field the mode reads: what the
  // load, the button states and the print job are given.
  services::RunSettings appliedTo(const services::RunSettings& commandLine) const;

 private:
  BrowsingMode m_mode = BrowsingMode::None;
  std::optional<qint64> m_current;
};

} // namespace invoice
