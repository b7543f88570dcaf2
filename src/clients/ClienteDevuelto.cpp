#include "clients/ClienteDevuelto.h"

namespace clients {

ClienteDevuelto ClienteDevuelto::fromBoxes(const QString& key, const QString& name,
                                           const QString& address, const QString& town,
                                           const QString& country, bool portugueseMode) {
  ClienteDevuelto returned{key.left(ClientTextWidth), name.left(ClientTextWidth),
                           address.left(ClientTextWidth), town.left(ClientTextWidth)};
  if (portugueseMode) {
    // Joined even when the country is empty: the invoice splits on the separator.
    returned.town += CountrySeparator + country.left(ClientTextWidth);
  }
  return returned;
}

} // namespace clients
