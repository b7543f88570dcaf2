/*
 * Tells whether a date text, or the page's date box, falls in a certified year.
 */
#include "invoice/load/CertifiedYear.h"

#include "invoice/page/PageElements.h"
#include "invoice/page/PageModel.h"
#include "services/store/SqlLiterals.h"

#include <QDateTime>

namespace invoice {

bool IsCertifiedYear(const QString& dateText) {
  const QDateTime date = services::ParseStoreDateTime(dateText);
  // An unparsable or empty text yields an invalid date, so it counts as not certified.
  return date.isValid() && date.date().year() >= FirstCertifiedYear;
}

bool ShowsCertifiedYear(const PageModel& page) {
  const PageElement* date = page.find(elements::Date);
  return date != nullptr && IsCertifiedYear(date->text);
}

} // namespace invoice
