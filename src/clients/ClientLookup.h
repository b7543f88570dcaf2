#pragma once

#include "services/store/StoreConnection.h"

#include <QString>

#include <array>
#include <optional>

namespace clients {

// A client of table Clientes as the entry form reads it.
struct StoredClient {
  QString key; // Libre1 as stored (a card key may be longer or shorter than what was typed)
  QString name;
  QString address;
  QString town;
  QString country; // Libre5
};

// Reads of the client entry form, each key bound. A read that fails counts as no row: the form
// leaves its boxes as they are.

// The client of `key` in Clientes (data store); the country is read in Portuguese mode only.
std::optional<StoredClient> FindStoredClient(const services::StoreConnection& data,
                                             const QString& key, bool portugueseMode);
// Whether the client of `key` is marked as deregistered ("BAJA" in its observations).
bool ClienteDeBaja(const services::StoreConnection& data, const QString& key);
// Name, address and town of `key` from the sales history and the old client table (main store),
// for shops whose clients have not moved to Clientes yet: the first of four reads that finds a row.
std::optional<std::array<QString, 3>> CargarDeHistorico(const services::StoreConnection& principal,
                                                        const QString& key);
// The observations of the client of `key`; empty when there is no such client.
QString ReadObservations(const services::StoreConnection& data, const QString& key);

} // namespace clients
