#pragma once

#include "services/Clock.h"

namespace services {

// The computer's local time.
class SystemClock : public Clock {
 public:
  QDateTime now() const override;
};

} // namespace services
