/*
 * Stores the grid's lines as rows of text. Each appended row is padded to the column count with
 * empty cells, and reads and writes are bounds-checked.
 */
#include "invoice/page/LinesTable.h"

namespace invoice {

int LinesTable::appendRow() {
  QStringList row;
  row.reserve(m_columnCount);
  for (int column = 0; column < m_columnCount; ++column) {
    row.append(QString());
  }
  m_rows.push_back(std::move(row));
  return rowCount() - 1;
}

// A read outside the table returns empty text and a write outside it does nothing, so callers need
// no range check of their own.
QString LinesTable::cell(int row, int column) const {
  if (row < 0 || row >= rowCount() || column < 0 || column >= m_columnCount) {
    return {};
  }
  return m_rows[static_cast<std::size_t>(row)][column];
}

void LinesTable::setCell(int row, int column, const QString& text) {
  if (row < 0 || row >= rowCount() || column < 0 || column >= m_columnCount) {
    return;
  }
  m_rows[static_cast<std::size_t>(row)][column] = text;
}

} // namespace invoice
