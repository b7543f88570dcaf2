#include "invoice/load/SaleDescriptions.h"

#include "invoice/load/SaleQueryText.h"

#include "services/money/Conversions.h"

namespace invoice {

SaleDescriptions::SaleDescriptions(const services::StoreConnection& data)
    : m_data(data), m_query(data.database()) {}

QString SaleDescriptions::describe(const QString& article) {
  const auto known = m_known.constFind(article);
  if (known != m_known.cend()) {
    return known.value();
  }
  if (!m_prepared) {
    // Brackets quote the accented names on both engines.
    m_prepared = m_query.prepare(QStringLiteral("SELECT [Descripción] FROM [Artículos] WHERE ") +
                                 SaleTextEquals(QStringLiteral("[Artículo]"), m_data.dialect()));
  }
  QString description;
  if (m_prepared) {
    m_query.addBindValue(article);
    if (m_query.exec() && m_query.next()) {
      description = services::NzText(m_query.value(0));
    }
    m_query.finish();
  }
  m_known.insert(article, description);
  return description;
}

} // namespace invoice
