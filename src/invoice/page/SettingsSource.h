#pragma once

#include "services/store/Setting.h"

#include <QString>

namespace invoice {

// Where the page's rules read and write the shop's settings: the store in a run, a plain table in
// the tests of those rules.
class SettingsSource {
 public:
  virtual ~SettingsSource() = default;
  // The value as the setting's reader takes it (its `whenEmpty` for an empty value); a missing row
  // is created, so the shop's settings screens find it afterwards.
  virtual QString read(const services::Setting& setting) const = 0;
  virtual void write(const services::Setting& setting, const QString& value) = 0;
};

} // namespace invoice
