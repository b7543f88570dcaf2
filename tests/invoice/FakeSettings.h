#pragma once

#include "invoice/page/SettingsSource.h"

#include <QHash>
#include <QString>

// Settings kept in memory by variable name, for the page rules' tests; remembers what was written.
class FakeSettings : public invoice::SettingsSource {
 public:
  QHash<QString, QString> values;
  QHash<QString, QString> written;

  QString read(const services::Setting& setting) const override {
    const QString value = values.value(setting.variable);
    return value.isEmpty() ? setting.whenEmpty : value;
  }
  void write(const services::Setting& setting, const QString& value) override {
    values.insert(setting.variable, value);
    written.insert(setting.variable, value);
  }
};
