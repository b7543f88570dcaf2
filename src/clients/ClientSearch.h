#pragma once

#include <QString>

#include <optional>

namespace clients {

// The pickers the client entry form opens; the run answers them with the touch query picker.
class ClientSearch {
 public:
  virtual ~ClientSearch() = default;
  // The key of the client the operator picked, starting from the key box's text; nothing when
  // the picker was cancelled.
  virtual std::optional<QString> pickClient(const QString& keyBoxText) = 0;
  // A country code; nothing when none was picked or the run offers no country list.
  virtual std::optional<QString> pickCountry() = 0;
};

} // namespace clients
