#include "support/TempShop.h"

#include "DemoShop.h"

#include <gtest/gtest.h>

namespace testing_support {

TempShop::TempShop(const QString& administratorPassword) {
  demo::DemoShopOptions options;
  options.administratorPassword = administratorPassword;
  const auto written = demo::WriteDemoShop(m_dir.path(), options);
  EXPECT_TRUE(written.has_value()) << (written ? "" : written.error().toStdString());
}

services::ConnectionSettings TempShop::settings() const {
  services::ConnectionSettings settings;
  settings.applicationFolder = folder();
  settings.windowsFolder = folder();
  return settings;
}

services::StoreFolders TempShop::folders() const {
  return {folder(), path(QStringLiteral("work"))};
}

services::Store& TempShop::store() {
  if (!m_store) {
    m_store = std::make_unique<services::Store>();
    const auto opened = m_store->open(settings(), folders());
    EXPECT_TRUE(opened.has_value()) << (opened ? "" : opened.error().describe().toStdString());
  }
  return *m_store;
}

} // namespace testing_support
