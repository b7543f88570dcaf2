#include "script/ArrayData.h"

#include "script/ScriptError.h"

#include <memory>
#include <utility>

namespace script {

ArrayData::ArrayData(std::vector<std::int32_t> upperBounds) : m_upper(std::move(upperBounds)) {
  const std::int64_t count = elementCount(m_upper);
  m_values.resize(count < 0 ? 0 : static_cast<std::size_t>(count));
}

namespace {

void takeNestedArrays(std::vector<Value>& values, std::vector<std::shared_ptr<ArrayData>>& taken) {
  for (Value& value : values) {
    if (value.isArray()) {
      taken.push_back(value.releaseArray());
    }
  }
}

} // namespace

ArrayData::~ArrayData() {
  std::vector<std::shared_ptr<ArrayData>> pending;
  takeNestedArrays(m_values, pending);
  while (!pending.empty()) {
    std::shared_ptr<ArrayData> last = std::move(pending.back());
    pending.pop_back();
    if (last.use_count() == 1) {
      takeNestedArrays(last->m_values, pending);
    }
  }
}

ArrayData ArrayData::fromValues(std::vector<Value> values) {
  ArrayData data;
  data.m_upper = {static_cast<std::int32_t>(values.size()) - 1};
  data.m_values = std::move(values);
  return data;
}

std::int64_t ArrayData::elementCount(const std::vector<std::int32_t>& upperBounds) {
  std::int64_t count = 1;
  for (const std::int32_t upper : upperBounds) {
    if (upper < -1) {
      return -1;
    }
    count *= static_cast<std::int64_t>(upper) + 1;
    if (count > (std::int64_t{1} << 40)) {
      return -1;
    }
  }
  return count;
}

Value& ArrayData::at(const std::vector<std::int64_t>& indexes) {
  return m_values[offsetOf(indexes)];
}

const Value& ArrayData::at(const std::vector<std::int64_t>& indexes) const {
  return m_values[offsetOf(indexes)];
}

std::size_t ArrayData::offsetOf(const std::vector<std::int64_t>& indexes) const {
  if (indexes.size() != m_upper.size()) {
    throw ScriptError::standard(errc::SubscriptOutOfRange);
  }
  std::size_t offset = 0;
  std::size_t stride = 1;
  for (std::size_t d = 0; d < indexes.size(); ++d) {
    if (indexes[d] < 0 || indexes[d] > m_upper[d]) {
      throw ScriptError::standard(errc::SubscriptOutOfRange);
    }
    offset += static_cast<std::size_t>(indexes[d]) * stride;
    stride *= static_cast<std::size_t>(m_upper[d]) + 1;
  }
  return offset;
}

void ArrayData::redimension(std::vector<std::int32_t> upperBounds, bool preserve) {
  const std::int64_t count = elementCount(upperBounds);
  if (count < 0) {
    throw ScriptError::standard(errc::SubscriptOutOfRange);
  }
  if (!preserve) {
    m_upper = std::move(upperBounds);
    m_values.assign(static_cast<std::size_t>(count), Value());
    return;
  }
  if (upperBounds.size() != m_upper.size()) {
    throw ScriptError::standard(errc::SubscriptOutOfRange);
  }
  for (std::size_t d = 0; d + 1 < upperBounds.size(); ++d) {
    if (upperBounds[d] != m_upper[d]) {
      throw ScriptError::standard(errc::SubscriptOutOfRange);
    }
  }
  m_upper = std::move(upperBounds);
  m_values.resize(static_cast<std::size_t>(count));
}

} // namespace script
