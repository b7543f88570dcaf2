#pragma once

#include "services/store/StoreConnection.h"

#include <QHash>
#include <QString>

namespace invoice {

// The long description of an article, looked up once per code for the lines that show it.
class SaleDescriptions {
 public:
  explicit SaleDescriptions(const services::StoreConnection& data);

  // The article's description, or the empty text when the article or its description is missing.
  QString describe(const QString& article);

 private:
  services::StoreConnection m_data;
  QHash<QString, QString> m_known;
};

} // namespace invoice
