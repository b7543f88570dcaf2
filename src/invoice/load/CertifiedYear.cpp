#include "invoice/load/CertifiedYear.h"

#include "services/store/SqlLiterals.h"

#include <QDateTime>

namespace invoice {

bool IsCertifiedYear(const QString& dateText) {
  const QDateTime date = services::ParseStoreDateTime(dateText);
  return date.isValid() && date.date().year() >= FirstCertifiedYear;
}

} // namespace invoice
