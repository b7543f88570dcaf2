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

// A driver's message with the value of any "PWD=" field of a connection text it echoes replaced by
// stars. Nothing else is touched: replacing each occurrence of the password would garble ordinary
// words and, by the pattern of stars, tell the password.
QString WithoutPasswordField(const QString& driverMessage);

} // namespace services
