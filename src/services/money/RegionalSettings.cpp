#include "services/money/RegionalSettings.h"

namespace services {

RegionalSettings::RegionalSettings(const QLocale& locale)
    : m_locale(locale), m_decimal(locale.decimalPoint()), m_group(locale.groupSeparator()),
      m_minus(locale.negativeSign()) {
  if (m_group.isEmpty() || m_group == m_decimal) {
    m_group = m_decimal == QStringLiteral(".") ? QStringLiteral(",") : QStringLiteral(".");
  }
}

QString RegionalSettings::localiseDecimalText(const QString& plain) const {
  const bool negative = plain.startsWith(QLatin1Char('-'));
  const QString unsignedText = negative ? plain.mid(1) : plain;
  const qsizetype point = unsignedText.indexOf(QLatin1Char('.'));
  const QString whole = point < 0 ? unsignedText : unsignedText.left(point);
  QString grouped;
  for (qsizetype i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) {
      grouped += m_group;
    }
    grouped += whole.at(i);
  }
  if (point >= 0) {
    grouped += m_decimal + unsignedText.mid(point + 1);
  }
  return negative ? m_minus + grouped : grouped;
}

} // namespace services
