#pragma once

#include "invoice/page/SettingsSource.h"

namespace services {
class Store;
}

namespace invoice {

// The settings of the run's store, each on the connection the catalogue names for it.
class StoreSettings : public SettingsSource {
 public:
  explicit StoreSettings(const services::Store& store) : m_store(store) {}

  QString read(const services::Setting& setting) const override;
  void write(const services::Setting& setting, const QString& value) override;

 private:
  const services::Store& m_store;
};

} // namespace invoice
