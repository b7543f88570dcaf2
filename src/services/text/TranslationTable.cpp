#include "services/text/TranslationTable.h"

namespace services {

TranslationTable::TranslationTable(std::initializer_list<std::pair<QString, QString>> rows)
    : m_rows(rows) {}

QString TranslationTable::translate(const QString& text) const {
  for (const auto& [spanish, portuguese] : m_rows) {
    if (spanish == text) {
      return portuguese.isEmpty() ? text : portuguese;
    }
  }
  return text;
}

QString TranslationTable::translate(const QString& text, bool portugueseMode) const {
  return portugueseMode ? translate(text) : text;
}

} // namespace services
