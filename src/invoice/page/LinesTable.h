#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace invoice {

// The sale's lines as the grid shows them: rows × columns of text, every row as wide as the table.
class LinesTable {
 public:
  explicit LinesTable(int columnCount = 5) : m_columnCount(columnCount) {}

  int rowCount() const { return static_cast<int>(m_rows.size()); }
  int columnCount() const { return m_columnCount; }

  // Adds an empty row and returns its index.
  int appendRow();
  void clear() { m_rows.clear(); }

  // The empty text outside the table, so the grid can draw rows past the last line as empty cells.
  QString cell(int row, int column) const;
  void setCell(int row, int column, const QString& text);

 private:
  int m_columnCount;
  std::vector<QStringList> m_rows;
};

} // namespace invoice
