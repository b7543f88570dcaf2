#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

namespace services {

// The characters the operating system's regional settings use for numbers. Amounts are grouped by
// thousands whatever the language, as the regional settings of the shop's counters do (Qt's own
// formatting leaves four-digit Spanish numbers ungrouped).
class RegionalSettings {
 public:
  explicit RegionalSettings(const QLocale& locale = QLocale::system());

  QString decimalSeparator() const { return m_decimal; }
  QString groupSeparator() const { return m_group; }
  QString minusSign() const { return m_minus; }
  const QLocale& locale() const { return m_locale; }

  // A plain decimal text ("-1234.5") rewritten with these separators and thousands grouping.
  QString localiseDecimalText(const QString& plain) const;

 private:
  QLocale m_locale;
  QString m_decimal;
  QString m_group;
  QString m_minus;
};

} // namespace services
