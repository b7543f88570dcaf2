#pragma once

#include <QString>

namespace services {

// Why one connection of the store could not be opened: which one, where it points (a file, or a
// server and database; never the connection text, which may carry a password) and the reason.
struct StoreError {
  QString connection;
  QString location;
  QString reason;

  QString describe() const;
};

} // namespace services
