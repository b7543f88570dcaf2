#pragma once

#include <QDateTime>

namespace services {

// Where "now" comes from: the system clock in a run, a fixed moment in tests, so dates printed on
// an invoice or written to the store can be checked.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDateTime now() const = 0;
};

} // namespace services
