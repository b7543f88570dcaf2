#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>

#include <optional>

namespace script {

// VBScript dates are doubles: whole days since 1899-12-30, the fraction the
// time of day. Before that day the whole part is negative but the fraction
// still counts forward from midnight.
class DateTime {
 public:
  static constexpr double MinDate = -657434.0; // 100-01-01
  static constexpr double MaxDate = 2958465.0; // 9999-12-31

  struct Parts {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
  };

  static Parts split(double oleDate);
  static double fromDays(std::int64_t days, double timeFraction);
  static std::int64_t wholeDays(double oleDate);
  static double timeFraction(double oleDate);
  static std::int64_t daysFromDate(int year, int month, int day);
  static double fromQDateTime(const QDateTime& dateTime);
  static QDate toQDate(double oleDate);

  // DateSerial: months and days outside their range roll over; 0-29 is 2000-2029, 30-99 is 19xx.
  static double serial(double year, double month, double day);
  // TimeSerial: any number of hours, minutes, seconds, carried into days.
  static double timeSerial(double hour, double minute, double second);
  static bool isValid(double oleDate);

  // Reads "3/1/2024", "2024-03-01", "1 March 2024", "10:30", "10:30:15 PM" and
  // combinations. Literals in code use month first; text at run time uses the
  // locale's day/month order. A date without a year is in `currentYear`.
  static std::optional<double> parse(const QString& text, bool monthFirst, int currentYear);

  static QString format(double oleDate, const QLocale& locale);
  static QString dateFormat(const QLocale& locale);
  static QString timeFormat(const QLocale& locale);
};

} // namespace script
