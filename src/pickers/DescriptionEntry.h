#pragma once

#include <QString>

#include <optional>

namespace pickers {

// The touch text entry the picker's keyboard button opens, pre-filled with the search text; the
// text the operator accepted, or nothing when the entry was cancelled.
class DescriptionEntry {
 public:
  virtual ~DescriptionEntry() = default;
  virtual std::optional<QString> enterDescription(const QString& initialText) = 0;
};

} // namespace pickers
