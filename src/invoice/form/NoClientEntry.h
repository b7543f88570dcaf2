#pragma once

#include "invoice/form/ClientEntry.h"

namespace invoice {

// For runs without a client entry form (the batch run): every request is cancelled, so the
// invoice keeps its client lines.
class NoClientEntry : public ClientEntry {
 public:
  std::optional<ClientEntryAnswer> ask(const ClientEntryBoxes&) override { return std::nullopt; }
};

} // namespace invoice
