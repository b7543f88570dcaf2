#pragma once

#include <QString>

namespace services {

// Which of the run's stores holds a setting's row.
enum class SettingStore {
  Principal, // the shop-wide settings
  Profile,   // this terminal's settings
  Master,    // marks of one-off data migrations
};

// One row of the settings table as the tool knows it. The row is created with `createdWith` the
// first time it is read; `whenEmpty` is what the reader takes an empty value for.
struct Setting {
  QString group;
  QString variable;
  SettingStore store = SettingStore::Principal;
  QString createdWith;
  QString whenEmpty;

  // Settings whose variable ends in a number or a name chosen at run time ("COLUMNAS CLIENTE 3").
  Setting withSuffix(const QString& suffix) const {
    Setting named = *this;
    named.variable += suffix;
    return named;
  }
};

} // namespace services
