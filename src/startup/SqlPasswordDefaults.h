#pragma once

#include <QString>

namespace startup {

// The two SQL Server passwords the point-of-sale product installs by default. They are settings
// (file cajora-a4a5.ini in the application folder, section [SqlServer]) so a shop that changed
// them never needs a new build; the defaults stay those of the product.
struct SqlPasswordDefaults {
  QString markerFilePassword = QStringLiteral("redurara");           // DefaultPassword
  QString settingsFilePassword = QStringLiteral("*Wzljdmxbt025920"); // SettingsFilePassword

  static SqlPasswordDefaults load(const QString& applicationFolder);
};

} // namespace startup
