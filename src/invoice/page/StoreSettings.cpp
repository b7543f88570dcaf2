/*
 * Sends each setting's read and write to the store connection its catalogue entry names: profile
 * or master, and principal for the principal entry or any other value. The reading and writing
 * themselves happen in the store's config helpers.
 */
#include "invoice/page/StoreSettings.h"

#include "services/store/ConfigStore.h"
#include "services/store/Store.h"

namespace invoice {

namespace {

const services::StoreConnection& ConnectionOf(const services::Store& store,
                                              services::SettingStore which) {
  switch (which) {
  case services::SettingStore::Profile:
    return store.profile();
  case services::SettingStore::Master:
    return store.master();
  case services::SettingStore::Principal:
    break;
  }
  return store.principal();
}

} // namespace

QString StoreSettings::read(const services::Setting& setting) const {
  return services::ReadSetting(ConnectionOf(m_store, setting.store), setting);
}

void StoreSettings::write(const services::Setting& setting, const QString& value) {
  services::SetConfigValue(ConnectionOf(m_store, setting.store), setting, value);
}

} // namespace invoice
