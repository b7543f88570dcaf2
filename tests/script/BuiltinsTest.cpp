// Built-in functions, grouped by family. Expected values are what VBScript
// gives; "error N" is the runtime error number.

#include "TestEngine.h"

#include <gtest/gtest.h>

namespace script::test {
namespace {

TEST(BuiltinsTest, TextFunctions) {
  checkAll({
      {"Len(\"abc\")", "Long:3"},
      {"Len(123)", "Long:3"},
      {"Len(Null)", "Null:"},
      {"Left(\"abcdef\", 2)", "String:ab"},
      {"Left(\"ab\", 5)", "String:ab"},
      {"Left(\"ab\", -1)", "error 5"},
      {"Right(\"abcdef\", 2)", "String:ef"},
      {"Mid(\"abcdef\", 2, 3)", "String:bcd"},
      {"Mid(\"abcdef\", 4)", "String:def"},
      {"Mid(\"abc\", 10)", "String:"},
      {"Mid(\"abc\", 0)", "error 5"},
      {"UCase(\"ñandú\")", "String:ÑANDÚ"},
      {"LCase(\"ABC\")", "String:abc"},
      // Case changes keep the length: no "SS" for "ß", no dotted "i" pair for "İ".
      {"UCase(ChrW(223))", "String:ß"},
      {"Len(LCase(ChrW(304)))", "Long:1"},
      {"Len(UCase(\"straße\"))", "Long:6"},
      {"UCase(ChrW(&HD801) & ChrW(&HDC28))", "String:\U00010400"},
      {"Trim(\"  a b  \") & \"|\"", "String:a b|"},
      {"LTrim(\"  a \") & \"|\"", "String:a |"},
      {"RTrim(\"  a \") & \"|\"", "String:  a|"},
      {"Trim(vbTab & \"a\")", "String:\ta"},
      {"Replace(\"a-b-c\", \"-\", \"+\")", "String:a+b+c"},
      {"Replace(\"a-b-c\", \"-\", \"+\", 1, 1)", "String:a+b-c"},
      {"Replace(\"a-b-c\", \"-\", \"+\", 3)", "String:b+c"},
      {"Replace(\"aXbx\", \"x\", \"_\", 1, -1, 1)", "String:a_b_"},
      {"Replace(\"abc\", \"\", \"_\")", "String:abc"},
      {"InStr(\"abcabc\", \"c\")", "Long:3"},
      {"InStr(4, \"abcabc\", \"c\")", "Long:6"},
      {"InStr(1, \"ABC\", \"b\", 1)", "Long:2"},
      {"InStr(\"abc\", \"z\")", "Long:0"},
      {"InStr(\"abc\", \"\")", "Long:1"},
      {"InStr(Null, \"a\")", "Null:"},
      {"InStr(0, \"a\", \"a\")", "error 5"},
      {"InStrRev(\"abcabc\", \"b\")", "Long:5"},
      {"InStrRev(\"abcabc\", \"b\", 4)", "Long:2"},
      {"Space(3) & \"|\"", "String:   |"},
      {"String(3, \"xy\")", "String:xxx"},
      {"String(2, 65)", "String:AA"},
      {"StrReverse(\"abc\")", "String:cba"},
      {"StrComp(\"a\", \"B\")", "Integer:1"},
      {"StrComp(\"a\", \"B\", 1)", "Integer:-1"},
      {"StrComp(\"a\", \"a\")", "Integer:0"},
      {"Chr(65) & Chr(128)", "String:A€"},
      {"Chr(256)", "error 5"},
      {"ChrW(8364)", "String:€"},
      {"Asc(\"A\")", "Integer:65"},
      {"Asc(\"€\")", "Integer:128"},
      {"AscW(\"€\")", "Integer:8364"},
      {"Asc(\"\")", "error 5"},
  });
}

TEST(BuiltinsTest, ArrayFunctions) {
  checkAll({
      {"UBound(Split(\"a,b,c\", \",\"))", "Long:2"},
      {"Split(\"a,b,c\", \",\")(1)", "String:b"},
      {"Split(\"a b\")(1)", "String:b"},
      {"UBound(Split(\"\", \",\"))", "Long:-1"},
      {"UBound(Split(\"a,b,c\", \",\", 2))", "Long:1"},
      {"Split(\"a,b,c\", \",\", 2)(1)", "String:b,c"},
      {"Split(\"aXbxc\", \"x\", -1, 1)(2)", "String:c"},
      {"Join(Array(1, \"b\", True), \"-\")", "String:1-b-True"},
      {"Join(Array(\"a\", \"b\"))", "String:a b"},
      {"Join(Array())", "String:"},
      {"Join(1)", "error 13"},
      {"Join(Filter(Array(\"apple\", \"pear\", \"grape\"), \"ap\"), \",\")", "String:apple,grape"},
      {"Join(Filter(Array(\"apple\", \"pear\"), \"ap\", False), \",\")", "String:pear"},
      {"LBound(Array(1, 2))", "Long:0"},
      {"UBound(Array())", "Long:-1"},
      {"UBound(Array(1), 2)", "error 9"},
      {"UBound(1)", "error 13"},
      {"IsArray(Array())", "Boolean:True"},
      {"TypeName(Array())", "String:Variant()"},
      {"VarType(Array())", "Integer:8204"},
  });
}

TEST(BuiltinsTest, ConversionsRoundHalfToEven) {
  checkAll({
      {"CInt(2.5)", "Integer:2"},
      {"CInt(3.5)", "Integer:4"},
      {"CInt(-2.5)", "Integer:-2"},
      {"CInt(\"12\")", "Integer:12"},
      {"CInt(32767.5)", "error 6"},
      {"CInt(\"abc\")", "error 13"},
      {"CInt(Null)", "error 94"},
      {"CLng(2147483647)", "Long:2147483647"},
      {"CLng(2147483648)", "error 6"},
      {"CLng(\"&HFF\")", "Long:255"},
      {"CByte(255)", "Byte:255"},
      {"CByte(256)", "error 6"},
      {"CByte(-1)", "error 6"},
      {"CDbl(\"1.25\")", "Double:1.25"},
      {"CDbl(\"1e3\")", "Double:1000"},
      {"CSng(1.1)", "Single:1.1"},
      {"CCur(1.23456)", "Currency:1.2346"},
      {"CCur(\"12.5\")", "Currency:12.5"},
      {"CBool(0)", "Boolean:False"},
      {"CBool(\"true\")", "Boolean:True"},
      {"CBool(\"2\")", "Boolean:True"},
      {"CBool(\"yes\")", "error 13"},
      {"CStr(1.5)", "String:1.5"},
      {"CStr(Empty)", "String:"},
      {"CStr(Null)", "error 94"},
      {"CDate(\"3/1/2024\")", "Date:3/1/2024"},
      {"CDate(\"2024-03-01 08:00\")", "Date:3/1/2024 8:00:00 AM"},
      {"CDate(45352)", "Date:3/1/2024"},
      {"CDate(\"nonsense\")", "error 13"},
      {"Hex(255)", "String:FF"},
      {"Hex(-1)", "String:FFFF"},
      {"Hex(CLng(-1))", "String:FFFFFFFF"},
      {"Hex(65536)", "String:10000"},
      {"Oct(8)", "String:10"},
  });
}

TEST(BuiltinsTest, MathFunctions) {
  checkAll({
      {"Round(2.5)", "Double:2"},
      {"Round(3.5)", "Double:4"},
      {"Round(-2.5)", "Double:-2"},
      {"Round(2.567, 2)", "Double:2.57"},
      {"Round(0.125, 2)", "Double:0.12"},
      {"Round(2.675, 2)", "Double:2.68"},
      {"Round(7)", "Integer:7"},
      {"Round(1, -1)", "error 5"},
      {"Round(Null)", "Null:"},
      {"Abs(-5)", "Integer:5"},
      {"Abs(-2.5)", "Double:2.5"},
      {"Abs(-32768)", "Long:32768"},
      {"Int(-2.5)", "Double:-3"},
      {"Fix(-2.5)", "Double:-2"},
      {"Int(2.9)", "Double:2"},
      {"Int(\"3.7\")", "Double:3"},
      {"Sgn(-3)", "Integer:-1"},
      {"Sgn(0)", "Integer:0"},
      {"Sqr(16)", "Double:4"},
      {"Sqr(-1)", "error 5"},
      {"Exp(0)", "Double:1"},
      {"Exp(1000)", "error 6"},
      {"Log(1)", "Double:0"},
      {"Log(0)", "error 5"},
      {"Round(Sin(0), 5)", "Double:0"},
      {"Cos(0)", "Double:1"},
      {"Round(Tan(Atn(1)), 10)", "Double:1"},
      {"Round(4 * Atn(1), 6)", "Double:3.141593"},
      {"RGB(255, 0, 0) = vbRed", "Boolean:True"},
      {"RGB(1, 2, 3)", "Long:197121"},
      {"RGB(300, 0, 0)", "Long:255"},
      {"RGB(-1, 0, 0)", "error 5"},
      {"FormatNumber(1234.5)", "String:1,234.50"},
      {"FormatNumber(1234.5, 0)", "String:1,235"},
      {"FormatNumber(0.5, 1, 0)", "String:.5"},
      {"FormatNumber(-3, 1, -1, -1)", "String:(3.0)"},
      {"FormatNumber(1234.5, 1, -1, 0, 0)", "String:1234.5"},
      {"FormatPercent(0.1234)", "String:12.34%"},
      {"FormatPercent(12.5, 1)", "String:1,250.0%"},
      {"FormatPercent(12.5, 0, -1, 0, 0)", "String:1250%"},
      {"FormatPercent(0.005, 1, 0)", "String:.5%"},
      {"FormatPercent(-0.25)", "String:-25.00%"},
      {"FormatPercent(-0.5, 0, -1, -1)", "String:(50%)"},
      {"FormatPercent(\"x\")", "error 13"},
  });
}

TEST(BuiltinsTest, InspectionFunctions) {
  checkAll({
      {"IsEmpty(Empty)", "Boolean:True"},
      {"IsEmpty(\"\")", "Boolean:False"},
      {"IsNull(Null)", "Boolean:True"},
      {"IsNumeric(\"12.5\")", "Boolean:True"},
      {"IsNumeric(\" 12 \")", "Boolean:True"},
      {"IsNumeric(\"12a\")", "Boolean:False"},
      {"IsNumeric(Empty)", "Boolean:True"},
      {"IsNumeric(Null)", "Boolean:False"},
      {"IsDate(\"3/1/2024\")", "Boolean:True"},
      {"IsDate(\"2/30/2024\")", "Boolean:False"},
      {"IsDate(\"abc\")", "Boolean:False"},
      {"TypeName(CByte(1)) & TypeName(CCur(1)) & TypeName(CSng(1))", "String:ByteCurrencySingle"},
      {"TypeName(Null) & TypeName(Nothing) & TypeName(Now)", "String:NullNothingDate"},
      {"VarType(\"a\") & VarType(1) & VarType(True) & VarType(Empty)", "String:82110"},
      {"vbCrLf = Chr(13) & Chr(10)", "Boolean:True"},
      {"Len(vbTab) + vbTrue", "Long:0"},
      {"vbBlue", "Long:16711680"},
  });
}

TEST(BuiltinsTest, DateFunctionsUseTheEngineClock) {
  checkAll({
      {"Date", "Date:3/15/2024"},
      {"Time", "Date:2:30:45 PM"},
      {"Now", "Date:3/15/2024 2:30:45 PM"},
      {"Year(Now) & \"-\" & Month(Now) & \"-\" & Day(Now)", "String:2024-3-15"},
      {"Hour(Now) & \":\" & Minute(Now) & \":\" & Second(Now)", "String:14:30:45"},
      {"Weekday(#3/15/2024#)", "Integer:6"},
      {"Weekday(#3/15/2024#, vbMonday)", "Integer:5"},
      {"DateSerial(2024, 2, 30)", "Date:3/1/2024"},
      {"DateSerial(2024, 13, 1)", "Date:1/1/2025"},
      {"DateSerial(24, 1, 0)", "Date:12/31/2023"},
      {"TimeSerial(25, 0, 0)", "Date:12/31/1899 1:00:00 AM"},
      {"TimeSerial(8, 90, 0)", "Date:9:30:00 AM"},
      {"DateAdd(\"m\", 1, #1/31/2024#)", "Date:2/29/2024"},
      {"DateAdd(\"yyyy\", -1, #2/29/2024#)", "Date:2/28/2023"},
      {"DateAdd(\"d\", 10, #3/25/2024#)", "Date:4/4/2024"},
      {"DateAdd(\"h\", 3, #3/1/2024 22:00#)", "Date:3/2/2024 1:00:00 AM"},
      {"DateAdd(\"x\", 1, Now)", "error 5"},
      {"DateDiff(\"d\", #3/1/2024 23:00#, #3/2/2024 01:00#)", "Long:1"},
      {"DateDiff(\"m\", #1/31/2024#, #2/1/2024#)", "Long:1"},
      {"DateDiff(\"yyyy\", #12/31/2023#, #1/1/2024#)", "Long:1"},
      {"DateDiff(\"h\", #3/1/2024 10:59#, #3/1/2024 11:00#)", "Long:1"},
      {"DateDiff(\"s\", #3/1/2024#, #3/1/2024 00:01#)", "Long:60"},
      {"DateDiff(\"ww\", #3/16/2024#, #3/17/2024#)", "Long:1"},
      {"Year(\"x\")", "error 13"},
  });
}

TEST(BuiltinsTest, DateWithoutDayPrintsAsTime) {
  checkAll({
      {"CStr(TimeSerial(0, 0, 0))", "String:12:00:00 AM"},
      {"CDate(0)", "Date:12:00:00 AM"},
      {"CDate(\"12:00 AM\")", "Date:12:00:00 AM"},
      {"DateSerial(1899, 12, 30)", "Date:12:00:00 AM"},
      {"DateSerial(1899, 12, 31)", "Date:12/31/1899"},
      {"#3/15/2024 00:00#", "Date:3/15/2024"},
  });
}

TEST(BuiltinsTest, DatePartReadsEveryInterval) {
  checkAll({
      {"DatePart(\"yyyy\", Now)", "Integer:2024"},
      {"DatePart(\"q\", Now)", "Integer:1"},
      {"DatePart(\"m\", Now)", "Integer:3"},
      {"DatePart(\"y\", Now)", "Integer:75"},
      {"DatePart(\"d\", Now)", "Integer:15"},
      {"DatePart(\"w\", Now)", "Integer:6"},
      {"DatePart(\"w\", Now, vbMonday)", "Integer:5"},
      {"DatePart(\"ww\", Now)", "Integer:11"},
      {"DatePart(\"h\", Now) & DatePart(\"n\", Now) & DatePart(\"s\", Now)", "String:143045"},
      {"DatePart(\"Q\", #11/2/2024#)", "Integer:4"},
      {"DatePart(\"d\", Null)", "Null:"},
      {"DatePart(\"x\", Now)", "error 5"},
      {"DatePart(\"ww\", Now, 1, 4)", "error 5"},
  });
}

TEST(BuiltinsTest, DatePartWeekOfYearFollowsTheFirstWeekRule) {
  // 1 January 2023 is a Sunday: with weeks from Monday it is the year's first day only under
  // "week of 1 January"; the other rules leave it in the last week of 2022.
  checkAll({
      {"DatePart(\"ww\", #1/1/2023#, vbMonday, vbFirstJan1)", "Integer:1"},
      {"DatePart(\"ww\", #1/1/2023#, vbMonday, vbFirstFourDays)", "Integer:52"},
      {"DatePart(\"ww\", #1/1/2023#, vbMonday, vbFirstFullWeek)", "Integer:52"},
      {"DatePart(\"ww\", #1/2/2023#, vbMonday, vbFirstFourDays)", "Integer:1"},
      {"DatePart(\"ww\", #1/1/2023#, vbSunday, vbFirstFullWeek)", "Integer:1"},
      // 2026 starts on a Thursday: four days in the first week, not a full one.
      {"DatePart(\"ww\", #1/1/2026#, vbMonday, vbFirstFourDays)", "Integer:1"},
      {"DatePart(\"ww\", #1/4/2026#, vbMonday, vbFirstFullWeek)", "Integer:52"},
      {"DatePart(\"ww\", #1/5/2026#, vbMonday, vbFirstFullWeek)", "Integer:1"},
  });
}

TEST(BuiltinsTest, DateAndTimeValuesAndNames) {
  checkAll({
      {"DateValue(\"3/15/2024 10:30\")", "Date:3/15/2024"},
      {"DateValue(#3/15/2024 10:30#)", "Date:3/15/2024"},
      {"TimeValue(\"3/15/2024 4:35:17 PM\")", "Date:4:35:17 PM"},
      {"TimeValue(\"16:35\")", "Date:4:35:00 PM"},
      {"DateValue(\"later\")", "error 13"},
      {"TimeValue(Null)", "Null:"},
      {"MonthName(2)", "String:February"},
      {"MonthName(12, True)", "String:Dec"},
      {"MonthName(13)", "error 5"},
      {"WeekdayName(1)", "String:Sunday"},
      {"WeekdayName(1, True, vbMonday)", "String:Mon"},
      {"WeekdayName(7, False, vbMonday)", "String:Sunday"},
      {"WeekdayName(Weekday(Now))", "String:Friday"},
      {"WeekdayName(0)", "error 5"},
  });
}

TEST(BuiltinsTest, UnavailableFunctionsNameThemselves) {
  for (const char* name : {"CreateObject(\"Scripting.FileSystemObject\")", "GetObject(\"x\")",
                           "Eval(\"1\")", "MsgBox(\"hi\")", "InputBox(\"?\")"}) {
    Engine engine = makeEngine();
    const auto result = engine.addCode(QStringLiteral("x = ") + QString::fromUtf8(name));
    ASSERT_FALSE(result.has_value()) << name;
    EXPECT_EQ(result.error().number, 70) << name;
    const QString called = QString::fromUtf8(name).section(QLatin1Char('('), 0, 0);
    EXPECT_TRUE(result.error().description.contains(called))
        << result.error().description.toStdString();
  }
  Engine engine = makeEngine();
  const auto statement = engine.addCode(QStringLiteral("Execute \"x = 1\""));
  ASSERT_FALSE(statement.has_value());
  EXPECT_TRUE(statement.error().description.contains(QLatin1String("'Execute'")));
}

TEST(BuiltinsTest, WrongArgumentCountIsError450) {
  checkAll({
      {"Len()", "error 450"},
      {"Left(\"a\")", "error 450"},
      {"Mid(\"a\", 1, 1, 1)", "error 450"},
      {"Now(1)", "error 450"},
  });
}

} // namespace
} // namespace script::test
