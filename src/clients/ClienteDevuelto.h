#pragma once

#include <QString>

#include <array>

namespace clients {

// The four texts the client entry form hands back to the invoice: key, name, address and town.
// In Portuguese mode the town carries the country after "·|·".
struct ClienteDevuelto {
  QString key;
  QString name;
  QString address;
  QString town;

  // Each box is cut to the 30 characters the sale's client columns hold.
  static ClienteDevuelto fromBoxes(const QString& key, const QString& name, const QString& address,
                                   const QString& town, const QString& country,
                                   bool portugueseMode);

  bool operator==(const ClienteDevuelto&) const = default;
};

inline const QString CountrySeparator = QStringLiteral("·|·");
inline constexpr int ClientTextWidth = 30;

} // namespace clients
