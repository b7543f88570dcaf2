#pragma once

#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

namespace services {

// An exact-match table of Spanish texts and their Portuguese versions. Keys compare as whole texts,
// case and accents included; the first equal key wins; a miss, or an empty translation, gives the
// text back unchanged. Each form keeps one of these for its own texts.
class TranslationTable {
 public:
  TranslationTable(std::initializer_list<std::pair<QString, QString>> rows);

  QString translate(const QString& text) const;
  // `text` unchanged outside Portuguese mode.
  QString translate(const QString& text, bool portugueseMode) const;
  qsizetype size() const { return static_cast<qsizetype>(m_rows.size()); }
  const std::vector<std::pair<QString, QString>>& rows() const { return m_rows; }

 private:
  std::vector<std::pair<QString, QString>> m_rows;
};

} // namespace services
