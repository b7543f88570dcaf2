/*
 * Caches `ReadArticleDescription` per article code for the life of the object, so each code
 * reaches the store at most once. An empty result is cached too.
 */
#include "invoice/load/SaleDescriptions.h"

#include "invoice/load/SaleStore.h"

namespace invoice {

SaleDescriptions::SaleDescriptions(const services::StoreConnection& data) : m_data(data) {}

QString SaleDescriptions::describe(const QString& article) {
  const auto known = m_known.constFind(article);
  if (known != m_known.cend()) {
    return known.value();
  }
  const QString description = ReadArticleDescription(m_data, article);
  m_known.insert(article, description);
  return description;
}

} // namespace invoice
