#pragma once

#include "services/store/ConnectionSettings.h"
#include "services/store/StoreConnection.h"
#include "services/store/StoreError.h"

#include <QString>

#include <expected>

namespace services {

// The four connections of the run: the shop's main store (settings, sales, tariffs), the data
// store (articles, clients), this terminal's profile store and the migration marks. They stay
// open until the Store is destroyed.
class Store {
 public:
  Store() = default;
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // Opens the four connections in order; the first failure closes what was opened and is
  // returned. The profile and migration stores are always embedded files.
  std::expected<void, StoreError> open(const ConnectionSettings& settings,
                                       const StoreFolders& folders);
  // Writes the settings rows kept for the run and closes the connections.
  void close();
  // From now on the settings rows the run's reads add are kept and written together (see
  // DeferNewConfigRows), at the latest when the store closes.
  void deferNewSettings() const;

  const StoreConnection& principal() const { return m_principal; }
  const StoreConnection& data() const { return m_data; }
  const StoreConnection& profile() const { return m_profile; }
  const StoreConnection& master() const { return m_master; }

 private:
  StoreConnection m_principal;
  StoreConnection m_data;
  StoreConnection m_profile;
  StoreConnection m_master;
};

// The embedded store files, beside the data and work folders.
QString MainStoreFile(const QString& folder);
QString DataStoreFile(const QString& folder);
QString ProfileStoreFile(const QString& folder);
QString MasterStoreFile(const QString& folder);

} // namespace services
