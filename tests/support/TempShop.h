#pragma once

#include "services/store/ConnectionSettings.h"
#include "services/store/Store.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace testing_support {

// A demo shop in a temporary folder, and its store opened on the four connections.
class TempShop {
 public:
  explicit TempShop(const QString& administratorPassword = QStringLiteral("1234"));

  QString folder() const { return m_dir.path(); }
  QString path(const QString& relative) const { return m_dir.filePath(relative); }
  services::ConnectionSettings settings() const;
  services::StoreFolders folders() const;
  // Opens the store once and returns it; fails the current test when it cannot.
  services::Store& store();

 private:
  QTemporaryDir m_dir;
  std::unique_ptr<services::Store> m_store;
};

} // namespace testing_support
