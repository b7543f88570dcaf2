// Date built-ins: Now, DateSerial, DateAdd, DateDiff, DatePart, MonthName … and IsDate.
#include "script/BuiltinArgs.h"
#include "script/Coercion.h"
#include "script/DateTime.h"
#include "script/Interpreter.h"
#include "script/ScriptError.h"

#include <cmath>
#include <cstdint>

namespace script::builtins {

namespace {

Value fnIsDate(Interpreter& in, Args& a) {
  const Value& v = a[0];
  if (v.type() == Value::Type::Date) {
    return Value::boolean(true);
  }
  if (v.isString()) {
    return Value::boolean(DateTime::parse(v.string(), Coercion::localeIsMonthFirst(in.locale()),
                                          in.now().date().year())
                              .has_value());
  }
  return Value::boolean(false);
}

// ---- dates ----

double dateArg(Interpreter& in, const Value& v) {
  return Coercion::toDate(v, in.locale(), in.now().date().year());
}

Value fnNow(Interpreter& in, Args&) {
  return Value::date(DateTime::fromQDateTime(in.now()));
}
Value fnDate(Interpreter& in, Args&) {
  return Value::date(std::trunc(DateTime::fromQDateTime(in.now())));
}
Value fnTime(Interpreter& in, Args&) {
  return Value::date(DateTime::timeFraction(DateTime::fromQDateTime(in.now())));
}

template <int DateTime::Parts::*Field> Value datePart(Interpreter& in, Args& a) {
  if (a[0].isNull()) {
    return a[0];
  }
  const DateTime::Parts parts = DateTime::split(dateArg(in, a[0]));
  return Value::integer(static_cast<std::int16_t>(parts.*Field));
}

int firstDayOfWeek(Interpreter& in, const Args& a, std::size_t index) {
  std::int32_t first = a.size() > index ? longArg(in, a[index]) : 1;
  if (first == 0) {
    first = static_cast<int>(in.locale().firstDayOfWeek()) % 7 + 1;
  }
  if (first < 1 || first > 7) {
    invalid();
  }
  return first;
}

// Day of the week with Sunday = 1.
int sundayBased(double oleDate) {
  return DateTime::toQDate(oleDate).dayOfWeek() % 7 + 1;
}

Value fnWeekday(Interpreter& in, Args& a) {
  if (a[0].isNull()) {
    return a[0];
  }
  const double date = dateArg(in, a[0]);
  const int first = firstDayOfWeek(in, a, 1);
  return Value::integer(static_cast<std::int16_t>((sundayBased(date) - first + 7) % 7 + 1));
}

Value fnWeekdayName(Interpreter& in, Args& a) {
  const std::int32_t weekday = longArg(in, a[0]);
  const bool abbreviate = a.size() > 1 && Coercion::toBoolean(a[1], in.locale());
  const int first = firstDayOfWeek(in, a, 2);
  if (weekday < 1 || weekday > 7) {
    invalid();
  }
  // Sunday-based day of the week (1-7) to Qt's Monday-based one.
  const int sundayBasedDay = (weekday - 1 + first - 1) % 7 + 1;
  const int qtDay = (sundayBasedDay + 5) % 7 + 1;
  return Value::string(
      in.locale().dayName(qtDay, abbreviate ? QLocale::ShortFormat : QLocale::LongFormat));
}

Value fnMonthName(Interpreter& in, Args& a) {
  const std::int32_t month = longArg(in, a[0]);
  const bool abbreviate = a.size() > 1 && Coercion::toBoolean(a[1], in.locale());
  if (month < 1 || month > 12) {
    invalid();
  }
  return Value::string(
      in.locale().monthName(month, abbreviate ? QLocale::ShortFormat : QLocale::LongFormat));
}

Value fnDateValue(Interpreter& in, Args& a) {
  if (a[0].isNull()) {
    return a[0];
  }
  return Value::date(DateTime::fromDays(DateTime::wholeDays(dateArg(in, a[0])), 0.0));
}

Value fnTimeValue(Interpreter& in, Args& a) {
  if (a[0].isNull()) {
    return a[0];
  }
  return Value::date(DateTime::timeFraction(dateArg(in, a[0])));
}

// Which week is the first of a year (DatePart's last argument).
enum class FirstWeek { Jan1 = 1, FourDays = 2, FullWeek = 3 };

FirstWeek firstWeekOfYear(Interpreter& in, const Args& a, std::size_t index) {
  const std::int32_t rule = a.size() > index ? longArg(in, a[index]) : 1;
  if (rule < 0 || rule > 3) {
    invalid();
  }
  // "Use the system's" is the first of January, as in the United States.
  return rule == 0 ? FirstWeek::Jan1 : static_cast<FirstWeek>(rule);
}

// Days from the week's first day to `date`, 0-6.
int daysIntoWeek(const QDate& date, int firstDay) {
  return (date.dayOfWeek() % 7 + 1 - firstDay + 7) % 7;
}

QDate weekOneStart(int year, int firstDay, FirstWeek rule) {
  const QDate january1(year, 1, 1);
  const int before = daysIntoWeek(january1, firstDay);
  const QDate start = january1.addDays(-before);
  const bool startsLater =
      (rule == FirstWeek::FourDays && before > 3) || (rule == FirstWeek::FullWeek && before > 0);
  return startsLater ? start.addDays(7) : start;
}

int weekOfYear(const QDate& date, int firstDay, FirstWeek rule) {
  QDate start = weekOneStart(date.year(), firstDay, rule);
  if (date < start) {
    start = weekOneStart(date.year() - 1, firstDay, rule);
  }
  return static_cast<int>(start.daysTo(date) / 7 + 1);
}

Value fnDatePart(Interpreter& in, Args& a) {
  const QString interval = text(in, a[0]).toLower();
  if (a[1].isNull()) {
    return Value::null();
  }
  const double date = dateArg(in, a[1]);
  const int first = firstDayOfWeek(in, a, 2);
  const FirstWeek rule = firstWeekOfYear(in, a, 3);
  const DateTime::Parts p = DateTime::split(date);
  const QDate day(p.year, p.month, p.day);
  int result = 0;
  if (interval == QLatin1String("yyyy")) {
    result = p.year;
  } else if (interval == QLatin1String("q")) {
    result = (p.month - 1) / 3 + 1;
  } else if (interval == QLatin1String("m")) {
    result = p.month;
  } else if (interval == QLatin1String("y")) {
    result = day.dayOfYear();
  } else if (interval == QLatin1String("d")) {
    result = p.day;
  } else if (interval == QLatin1String("w")) {
    result = daysIntoWeek(day, first) + 1;
  } else if (interval == QLatin1String("ww")) {
    result = weekOfYear(day, first, rule);
  } else if (interval == QLatin1String("h")) {
    result = p.hour;
  } else if (interval == QLatin1String("n")) {
    result = p.minute;
  } else if (interval == QLatin1String("s")) {
    result = p.second;
  } else {
    invalid();
  }
  return Value::integer(static_cast<std::int16_t>(result));
}

Value checkedDate(double value) {
  if (std::isnan(value) || !DateTime::isValid(value)) {
    invalid();
  }
  return Value::date(value);
}

Value fnDateSerial(Interpreter& in, Args& a) {
  return checkedDate(DateTime::serial(number(in, a[0]), number(in, a[1]), number(in, a[2])));
}

Value fnTimeSerial(Interpreter& in, Args& a) {
  return checkedDate(DateTime::timeSerial(number(in, a[0]), number(in, a[1]), number(in, a[2])));
}

QDateTime toQDateTime(double oleDate) {
  const DateTime::Parts p = DateTime::split(oleDate);
  return QDateTime(QDate(p.year, p.month, p.day), QTime(p.hour, p.minute, p.second), Qt::UTC);
}

Value fnDateAdd(Interpreter& in, Args& a) {
  const QString interval = text(in, a[0]).toLower();
  const double amount = std::nearbyint(number(in, a[1]));
  const double date = dateArg(in, a[2]);
  if (std::fabs(amount) > 1e9) {
    invalid();
  }
  const auto n = static_cast<qint64>(amount);
  const QDateTime start = toQDateTime(date);
  QDateTime result;
  if (interval == QLatin1String("yyyy")) {
    result = start.addYears(static_cast<int>(n));
  } else if (interval == QLatin1String("q")) {
    result = start.addMonths(static_cast<int>(n * 3));
  } else if (interval == QLatin1String("m")) {
    result = start.addMonths(static_cast<int>(n));
  } else if (interval == QLatin1String("y") || interval == QLatin1String("d") ||
             interval == QLatin1String("w")) {
    result = start.addDays(n);
  } else if (interval == QLatin1String("ww")) {
    result = start.addDays(n * 7);
  } else if (interval == QLatin1String("h")) {
    result = start.addSecs(n * 3600);
  } else if (interval == QLatin1String("n")) {
    result = start.addSecs(n * 60);
  } else if (interval == QLatin1String("s")) {
    result = start.addSecs(n);
  } else {
    invalid();
  }
  if (!result.isValid()) {
    invalid();
  }
  return checkedDate(DateTime::fromQDateTime(result));
}

Value fnDateDiff(Interpreter& in, Args& a) {
  const QString interval = text(in, a[0]).toLower();
  if (a[1].isNull() || a[2].isNull()) {
    return Value::null();
  }
  const double d1 = dateArg(in, a[1]);
  const double d2 = dateArg(in, a[2]);
  const DateTime::Parts p1 = DateTime::split(d1);
  const DateTime::Parts p2 = DateTime::split(d2);
  const std::int64_t day1 = DateTime::daysFromDate(p1.year, p1.month, p1.day);
  const std::int64_t day2 = DateTime::daysFromDate(p2.year, p2.month, p2.day);
  const std::int64_t sec1 = day1 * 86400 + p1.hour * 3600 + p1.minute * 60 + p1.second;
  const std::int64_t sec2 = day2 * 86400 + p2.hour * 3600 + p2.minute * 60 + p2.second;
  std::int64_t result = 0;
  if (interval == QLatin1String("yyyy")) {
    result = p2.year - p1.year;
  } else if (interval == QLatin1String("q")) {
    result = (p2.year * 4 + (p2.month - 1) / 3) - (p1.year * 4 + (p1.month - 1) / 3);
  } else if (interval == QLatin1String("m")) {
    result = (p2.year * 12 + p2.month) - (p1.year * 12 + p1.month);
  } else if (interval == QLatin1String("y") || interval == QLatin1String("d")) {
    result = day2 - day1;
  } else if (interval == QLatin1String("w")) {
    result = (day2 - day1) / 7;
  } else if (interval == QLatin1String("ww")) {
    const int first = firstDayOfWeek(in, a, 3);
    const auto weekStart = [first](std::int64_t day, double ole) {
      return day - (sundayBased(ole) - first + 7) % 7;
    };
    result = (weekStart(day2, d2) - weekStart(day1, d1)) / 7;
  } else if (interval == QLatin1String("h")) {
    result = (sec2 / 3600 - (sec2 % 3600 < 0 ? 1 : 0)) - (sec1 / 3600 - (sec1 % 3600 < 0 ? 1 : 0));
  } else if (interval == QLatin1String("n")) {
    result = (sec2 / 60 - (sec2 % 60 < 0 ? 1 : 0)) - (sec1 / 60 - (sec1 % 60 < 0 ? 1 : 0));
  } else if (interval == QLatin1String("s")) {
    result = sec2 - sec1;
  } else {
    invalid();
  }
  if (result < INT32_MIN || result > INT32_MAX) {
    throw ScriptError::standard(errc::Overflow);
  }
  return Value::longValue(static_cast<std::int32_t>(result));
}

const BuiltinFunction DateFunctions[] = {
    {"isdate", fnIsDate, 1, 1},
    {"date", fnDate, 0, 0},
    {"time", fnTime, 0, 0},
    {"now", fnNow, 0, 0},
    {"year", datePart<&DateTime::Parts::year>, 1, 1},
    {"month", datePart<&DateTime::Parts::month>, 1, 1},
    {"day", datePart<&DateTime::Parts::day>, 1, 1},
    {"hour", datePart<&DateTime::Parts::hour>, 1, 1},
    {"minute", datePart<&DateTime::Parts::minute>, 1, 1},
    {"second", datePart<&DateTime::Parts::second>, 1, 1},
    {"weekday", fnWeekday, 1, 2},
    {"dateserial", fnDateSerial, 3, 3},
    {"timeserial", fnTimeSerial, 3, 3},
    {"dateadd", fnDateAdd, 3, 3},
    {"datediff", fnDateDiff, 3, 5},
    {"weekdayname", fnWeekdayName, 1, 3},
    {"monthname", fnMonthName, 1, 2},
    {"datepart", fnDatePart, 2, 4},
    {"datevalue", fnDateValue, 1, 1},
    {"timevalue", fnTimeValue, 1, 1},
};

} // namespace

std::span<const BuiltinFunction> dateFunctions() {
  return DateFunctions;
}

} // namespace script::builtins
