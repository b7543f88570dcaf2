#include "script/DateTime.h"

#include <QRegularExpression>

#include <cmath>
#include <vector>

namespace script {

namespace {

constexpr std::int64_t SecondsPerDay = 86400;

std::int64_t baseJulianDay() {
  static const std::int64_t base = QDate(1899, 12, 30).toJulianDay();
  return base;
}

int expandYear(int year, int digits) {
  if (digits <= 2 && year < 30) {
    return 2000 + year;
  }
  if (digits <= 2 && year < 100) {
    return 1900 + year;
  }
  return year;
}

int monthFromName(const QString& word) {
  static const char* const names[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                      "jul", "aug", "sep", "oct", "nov", "dec"};
  const QString lower = word.toLower();
  if (lower.size() < 3) {
    return 0;
  }
  for (int i = 0; i < 12; ++i) {
    const QString full = QLocale(QLocale::English).monthName(i + 1).toLower();
    if (lower == QLatin1String(names[i]) || lower == full) {
      return i + 1;
    }
  }
  return 0;
}

struct DateToken {
  int value = 0;
  int digits = 0;
  bool isMonthName = false;
};

struct TimeResult {
  bool present = false;
  bool valid = true;
  double fraction = 0.0;
};

TimeResult takeTime(QString& text) {
  static const QRegularExpression timePattern(
      QStringLiteral(R"((\d{1,2}):(\d{1,2})(?::(\d{1,2}))?\s*(am|pm|a|p)?)"),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = timePattern.match(text);
  TimeResult result;
  if (!match.hasMatch()) {
    return result;
  }
  result.present = true;
  int hour = match.captured(1).toInt();
  const int minute = match.captured(2).toInt();
  const int second = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt();
  const QString suffix = match.captured(4).toLower();
  if (!suffix.isEmpty()) {
    if (hour < 1 || hour > 12) {
      result.valid = false;
    }
    hour = hour % 12 + (suffix.startsWith(QLatin1Char('p')) ? 12 : 0);
  }
  if (hour > 23 || minute > 59 || second > 59) {
    result.valid = false;
  }
  result.fraction = static_cast<double>(hour * 3600 + minute * 60 + second) / SecondsPerDay;
  text.remove(match.capturedStart(), match.capturedLength());
  return result;
}

bool readDateTokens(const QString& text, std::vector<DateToken>& tokens) {
  qsizetype i = 0;
  while (i < text.size()) {
    const QChar c = text[i];
    if (c.isDigit()) {
      DateToken token;
      while (i < text.size() && text[i].isDigit() && token.digits < 6) {
        token.value = token.value * 10 + text[i].digitValue();
        ++token.digits;
        ++i;
      }
      if (i < text.size() && text[i].isDigit()) {
        return false;
      }
      tokens.push_back(token);
    } else if (c.isLetter()) {
      const qsizetype start = i;
      while (i < text.size() && text[i].isLetter()) {
        ++i;
      }
      const int month = monthFromName(text.mid(start, i - start));
      if (month == 0) {
        return false;
      }
      tokens.push_back({month, 0, true});
    } else if (c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char('.') ||
               c == QLatin1Char(',') || c.isSpace()) {
      ++i;
    } else {
      return false;
    }
  }
  return tokens.size() <= 3;
}

std::optional<QDate> dateFromTokens(const std::vector<DateToken>& tokens, bool monthFirst,
                                    int currentYear) {
  std::vector<DateToken> numbers;
  int namedMonth = 0;
  for (const DateToken& token : tokens) {
    if (token.isMonthName) {
      if (namedMonth != 0) {
        return std::nullopt;
      }
      namedMonth = token.value;
    } else {
      numbers.push_back(token);
    }
  }
  int year = currentYear;
  int month = 0;
  int day = 1;
  if (namedMonth != 0) {
    month = namedMonth;
    if (numbers.size() == 2) {
      const bool yearFirst = numbers[0].digits > 2;
      day = yearFirst ? numbers[1].value : numbers[0].value;
      const DateToken& y = yearFirst ? numbers[0] : numbers[1];
      year = expandYear(y.value, y.digits);
    } else if (numbers.size() == 1) {
      if (numbers[0].digits > 2 || numbers[0].value > 31) {
        year = expandYear(numbers[0].value, numbers[0].digits);
      } else {
        day = numbers[0].value;
      }
    } else {
      return std::nullopt;
    }
  } else if (numbers.size() == 3) {
    if (numbers[0].digits > 2 || numbers[0].value > 31) {
      year = expandYear(numbers[0].value, numbers[0].digits);
      month = numbers[1].value;
      day = numbers[2].value;
    } else {
      month = monthFirst ? numbers[0].value : numbers[1].value;
      day = monthFirst ? numbers[1].value : numbers[0].value;
      year = expandYear(numbers[2].value, numbers[2].digits);
      if (month > 12 && day <= 12) {
        std::swap(month, day);
      }
    }
  } else if (numbers.size() == 2) {
    if (numbers[1].digits > 2 || numbers[1].value > 31) {
      month = numbers[0].value;
      year = expandYear(numbers[1].value, numbers[1].digits);
    } else {
      month = monthFirst ? numbers[0].value : numbers[1].value;
      day = monthFirst ? numbers[1].value : numbers[0].value;
      if (month > 12 && day <= 12) {
        std::swap(month, day);
      }
    }
  } else {
    return std::nullopt;
  }
  if (year < 100 || year > 9999) {
    return std::nullopt;
  }
  const QDate date(year, month, day);
  if (!date.isValid()) {
    return std::nullopt;
  }
  return date;
}

} // namespace

std::int64_t DateTime::wholeDays(double oleDate) {
  return static_cast<std::int64_t>(std::trunc(oleDate));
}

double DateTime::timeFraction(double oleDate) {
  return std::fabs(oleDate - std::trunc(oleDate));
}

DateTime::Parts DateTime::split(double oleDate) {
  std::int64_t days = wholeDays(oleDate);
  std::int64_t seconds = std::llround(timeFraction(oleDate) * SecondsPerDay);
  if (seconds >= SecondsPerDay) {
    seconds -= SecondsPerDay;
    days += 1;
  }
  const QDate date = QDate::fromJulianDay(baseJulianDay() + days);
  Parts parts;
  parts.year = date.year();
  parts.month = date.month();
  parts.day = date.day();
  parts.hour = static_cast<int>(seconds / 3600);
  parts.minute = static_cast<int>(seconds / 60 % 60);
  parts.second = static_cast<int>(seconds % 60);
  return parts;
}

double DateTime::fromDays(std::int64_t days, double timeFraction) {
  const double whole = static_cast<double>(days);
  return days >= 0 ? whole + timeFraction : whole - timeFraction;
}

std::int64_t DateTime::daysFromDate(int year, int month, int day) {
  return QDate(year, month, day).toJulianDay() - baseJulianDay();
}

double DateTime::fromQDateTime(const QDateTime& dateTime) {
  const QTime time = dateTime.time();
  const double fraction =
      static_cast<double>(time.hour() * 3600 + time.minute() * 60 + time.second()) / SecondsPerDay;
  return fromDays(dateTime.date().toJulianDay() - baseJulianDay(), fraction);
}

QDate DateTime::toQDate(double oleDate) {
  const Parts parts = split(oleDate);
  return QDate(parts.year, parts.month, parts.day);
}

bool DateTime::isValid(double oleDate) {
  return std::isfinite(oleDate) && oleDate >= MinDate - 1.0 && oleDate < MaxDate + 1.0;
}

double DateTime::serial(double year, double month, double day) {
  if (!std::isfinite(year) || !std::isfinite(month) || !std::isfinite(day) ||
      std::fabs(year) > 1e6 || std::fabs(month) > 1e7 || std::fabs(day) > 1e9) {
    return std::nan("");
  }
  auto y = static_cast<std::int64_t>(std::nearbyint(year));
  const auto m = static_cast<std::int64_t>(std::nearbyint(month));
  const auto d = static_cast<std::int64_t>(std::nearbyint(day));
  if (y >= 0 && y < 100) {
    y = expandYear(static_cast<int>(y), 2);
  }
  const std::int64_t totalMonths = y * 12 + (m - 1);
  const std::int64_t realYear = totalMonths >= 0 ? totalMonths / 12 : (totalMonths - 11) / 12;
  const std::int64_t realMonth = totalMonths - realYear * 12 + 1;
  if (realYear < 100 || realYear > 9999) {
    return std::nan("");
  }
  const std::int64_t days =
      daysFromDate(static_cast<int>(realYear), static_cast<int>(realMonth), 1) + (d - 1);
  const auto result = static_cast<double>(days);
  return isValid(result) ? result : std::nan("");
}

double DateTime::timeSerial(double hour, double minute, double second) {
  const double total =
      std::nearbyint(hour) * 3600.0 + std::nearbyint(minute) * 60.0 + std::nearbyint(second);
  const double days = std::trunc(total / SecondsPerDay);
  const double rest = total - days * SecondsPerDay;
  if (rest < 0) {
    // A negative time of day counts back from midnight of the day before.
    return fromDays(static_cast<std::int64_t>(days) - 1, (rest + SecondsPerDay) / SecondsPerDay);
  }
  return fromDays(static_cast<std::int64_t>(days), rest / SecondsPerDay);
}

std::optional<double> DateTime::parse(const QString& input, bool monthFirst, int currentYear) {
  QString text = input.trimmed();
  if (text.isEmpty() || text.size() > 64) {
    return std::nullopt;
  }
  const TimeResult time = takeTime(text);
  if (!time.valid) {
    return std::nullopt;
  }
  std::vector<DateToken> tokens;
  if (!readDateTokens(text, tokens)) {
    return std::nullopt;
  }
  if (tokens.empty()) {
    if (!time.present) {
      return std::nullopt;
    }
    return time.fraction;
  }
  const auto date = dateFromTokens(tokens, monthFirst, currentYear);
  if (!date) {
    return std::nullopt;
  }
  return fromDays(date->toJulianDay() - baseJulianDay(), time.fraction);
}

QString DateTime::dateFormat(const QLocale& locale) {
  QString format = locale.dateFormat(QLocale::ShortFormat);
  if (!format.contains(QStringLiteral("yyyy"))) {
    format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
  }
  return format;
}

QString DateTime::timeFormat(const QLocale& locale) {
  QString format = locale.timeFormat(QLocale::ShortFormat);
  if (!format.contains(QLatin1Char('s'))) {
    format.replace(QStringLiteral("mm"), QStringLiteral("mm:ss"));
  }
  return format;
}

QString DateTime::format(double oleDate, const QLocale& locale) {
  const Parts parts = split(oleDate);
  const QDate date(parts.year, parts.month, parts.day);
  const QTime time(parts.hour, parts.minute, parts.second);
  const bool hasTime = parts.hour != 0 || parts.minute != 0 || parts.second != 0;
  const bool isDayZero = parts.year == 1899 && parts.month == 12 && parts.day == 30;
  // Day zero stands for "no date": TimeSerial(0, 0, 0) prints as midnight, not as 12/30/1899.
  if (isDayZero) {
    return locale.toString(time, timeFormat(locale));
  }
  const QString dateText = locale.toString(date, dateFormat(locale));
  if (!hasTime) {
    return dateText;
  }
  return dateText + QLatin1Char(' ') + locale.toString(time, timeFormat(locale));
}

} // namespace script
