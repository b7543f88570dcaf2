#pragma once

#include "script/Value.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace script {

// Adds up the memory the values a script keeps take: the characters of each text and the slots
// of each array with what they hold. A text or array shared by several values is counted once,
// and arrays inside arrays are followed without one call per level, so a deep chain cannot
// exhaust the stack.
class MemoryTally {
 public:
  void add(const Value& value);
  std::int64_t bytes() const { return m_bytes; }

 private:
  void addOne(const Value& value, std::vector<const ArrayData*>& pending);

  std::unordered_set<const void*> m_seen;
  std::int64_t m_bytes = 0;
};

} // namespace script
