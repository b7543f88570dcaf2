// How values turn into the text that overrides a page element property.

#include "TestEngine.h"

#include "script/Value.h"

#include <gtest/gtest.h>

namespace script::test {
namespace {

struct Case {
  Value value;
  const char* english;
  const char* spanish;
};

TEST(ValueTextTest, NumbersBooleansAndDatesFollowVBScriptAndTheLocale) {
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  const QLocale spanish(QLocale::Spanish, QLocale::Spain);
  const Case cases[] = {
      {Value(), "", ""},
      {Value::null(), "", ""},
      {Value::boolean(true), "True", "True"},
      {Value::boolean(false), "False", "False"},
      {Value::integer(-42), "-42", "-42"},
      {Value::longValue(1234567), "1234567", "1234567"},
      {Value::real(2.5), "2.5", "2,5"},
      {Value::real(100.0), "100", "100"},
      {Value::real(1.0 / 3.0), "0.333333333333333", "0,333333333333333"},
      {Value::real(0.1 + 0.2), "0.3", "0,3"},
      {Value::real(123456789012345.0), "123456789012345", "123456789012345"},
      {Value::real(1e15), "1E+15", "1E+15"},
      {Value::real(1.5e-5), "1.5E-05", "1,5E-05"},
      {Value::real(0.0001), "0.0001", "0,0001"},
      {Value::real(-0.0), "0", "0"},
      {Value::single(1.1f), "1.1", "1,1"},
      {Value::currency(12345), "1.2345", "1,2345"},
      {Value::currency(-5000), "-0.5", "-0,5"},
      {Value::string(QStringLiteral("as is")), "as is", "as is"},
      {Value::date(45366.0), "3/15/2024", "15/3/2024"},
      {Value::date(0.5), "12:00:00 PM", "12:00:00"},
      {Value::date(45366.75), "3/15/2024 6:00:00 PM", "15/3/2024 18:00:00"},
  };
  for (const Case& c : cases) {
    QString englishText = c.value.toText(english);
    englishText.replace(QChar(0x202F), QLatin1Char(' '));
    EXPECT_EQ(englishText, QString::fromUtf8(c.english)) << c.english;
    EXPECT_EQ(c.value.toText(spanish), QString::fromUtf8(c.spanish)) << c.spanish;
  }
}

} // namespace
} // namespace script::test
