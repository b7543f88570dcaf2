#pragma once

#include "services/RunSettings.h"

#include <QString>

#include <array>
#include <optional>

namespace services {
class StoreConnection;
} // namespace services

namespace invoice {

// The texts a recall puts into the client boxes txtCliente(1), (2) and (3).
using RecalledClientLines = std::array<QString, 3>;

// Recalls a known client when the operator leaves the first client box: what was typed there is
// looked for in the sales (newest first) and then in the client list of older versions of the
// point-of-sale program. Only reads; a search the store cannot run counts as finding nothing.
class ClientRecall {
 public:
  ClientRecall(const services::StoreConnection& principal, const services::RunSettings& run);

  // Leaving the client box `boxIndex` holding `typed`. `lastFourthAnswer` is the fourth text the
  // client entry form last handed back (empty when it never did): a Spanish recall by name fills
  // the fourth box with it. nullopt: nothing to change (another box, an empty box, a TicketBAI
  // client, no client found).
  std::optional<RecalledClientLines> onBoxLeft(int boxIndex, const QString& typed,
                                               const QString& lastFourthAnswer) const;

 private:
  std::optional<RecalledClientLines> search(const QString& typed,
                                            const QString& lastFourthAnswer) const;

  const services::StoreConnection& m_principal;
  services::RunSettings m_run;
};

} // namespace invoice
