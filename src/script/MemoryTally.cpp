#include "script/MemoryTally.h"

#include "script/ArrayData.h"

namespace script {

namespace {

// Short texts are rarely shared and not worth remembering one by one.
constexpr qsizetype SharedTextLength = 256;

} // namespace

void MemoryTally::add(const Value& value) {
  std::vector<const ArrayData*> pending;
  addOne(value, pending);
  while (!pending.empty()) {
    const ArrayData* array = pending.back();
    pending.pop_back();
    for (const Value& element : array->values()) {
      addOne(element, pending);
    }
  }
}

void MemoryTally::addOne(const Value& value, std::vector<const ArrayData*>& pending) {
  if (value.isString()) {
    const QString& text = value.string();
    if (text.size() >= SharedTextLength && !m_seen.insert(text.constData()).second) {
      return;
    }
    m_bytes += static_cast<std::int64_t>(text.size()) * static_cast<std::int64_t>(sizeof(QChar));
  } else if (value.isArray()) {
    const ArrayData* array = &value.arrayData();
    if (!m_seen.insert(array).second) {
      return;
    }
    m_bytes += static_cast<std::int64_t>(sizeof(ArrayData)) +
               static_cast<std::int64_t>(array->size() * sizeof(Value));
    pending.push_back(array);
  }
}

} // namespace script
