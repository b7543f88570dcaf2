#pragma once

#include "script/Value.h"

#include <cstdint>
#include <vector>

namespace script {

// Storage of a VBScript array: every dimension starts at 0; elements are kept
// with the first index varying fastest, so ReDim Preserve of the last
// dimension only appends or truncates.
class ArrayData {
 public:
  ArrayData() = default;
  ArrayData(const ArrayData&) = default;
  ArrayData(ArrayData&&) noexcept = default;
  ArrayData& operator=(const ArrayData&) = default;
  ArrayData& operator=(ArrayData&&) noexcept = default;
  // Arrays held inside it are released one after another, not one call deeper each: a script can
  // nest arrays thousands deep, more than the stack holds calls.
  ~ArrayData();
  // An upper bound of -1 in a single dimension makes an empty array.
  explicit ArrayData(std::vector<std::int32_t> upperBounds);
  static ArrayData fromValues(std::vector<Value> values);

  int dimensions() const { return static_cast<int>(m_upper.size()); }
  std::int32_t upperBound(int dimension) const { return m_upper.at(dimension); }
  std::size_t size() const { return m_values.size(); }
  bool isFixed() const { return m_fixed; }
  void setFixed(bool fixed) { m_fixed = fixed; }

  // Throws "Subscript out of range" for a wrong count or a bad index.
  Value& at(const std::vector<std::int64_t>& indexes);
  const Value& at(const std::vector<std::int64_t>& indexes) const;
  const std::vector<Value>& values() const { return m_values; }

  // Preserve keeps the elements and only allows the last dimension to change.
  void redimension(std::vector<std::int32_t> upperBounds, bool preserve);

  // Number of elements for these bounds, or -1 when it does not fit in memory terms.
  static std::int64_t elementCount(const std::vector<std::int32_t>& upperBounds);

 private:
  std::size_t offsetOf(const std::vector<std::int64_t>& indexes) const;

  std::vector<std::int32_t> m_upper;
  std::vector<Value> m_values;
  bool m_fixed = false;
};

} // namespace script
