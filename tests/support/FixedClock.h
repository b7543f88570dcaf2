#pragma once

#include "services/Clock.h"

namespace testing_support {

// A clock that shows the moment the test sets.
class FixedClock : public services::Clock {
 public:
  explicit FixedClock(QDateTime moment) : m_moment(std::move(moment)) {}
  QDateTime now() const override { return m_moment; }
  void set(QDateTime moment) { m_moment = std::move(moment); }

 private:
  QDateTime m_moment;
};

} // namespace testing_support
