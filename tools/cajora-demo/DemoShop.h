#pragma once

#include <QString>

#include <expected>

namespace demo {

struct DemoShopOptions {
  QString administratorPassword = QStringLiteral("1234");
  // The three layout files that restyle the Portuguese page.
  bool layoutFiles = true;
};

// The profile file of the demo's second terminal (command-line field 1), whose work folder
// `work-copias` holds a profile store that prints Portuguese originals with their copies.
inline const QString CopiesProfileFile = QStringLiteral("COPIAS.INI");

// Writes a complete demo application folder into `folder`: QBX.INI, qbx.sqlite, data.sqlite and
// master.sqlite (the folder is its own data folder), work/profile.sqlite, the second terminal's
// COPIAS.INI and work-copias/profile.sqlite, and a few
// Spanish and Portuguese sales with their lines, clients, sellers, payment types, articles,
// tariffs and settings, and the shop's layout files. Existing store and layout files in the
// folder are replaced.
std::expected<void, QString> WriteDemoShop(const QString& folder,
                                           const DemoShopOptions& options = {});

// Creates the tables of one store ("qbx", "data", "profile" or "master") in an empty SQLite file.
std::expected<void, QString> CreateStoreFile(const QString& path, const QString& storeName);

} // namespace demo
