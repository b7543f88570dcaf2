// Operators with VBScript's result subtypes. Each case is "expression" and
// "TypeName:text" as the en_US locale prints it.

#include "TestEngine.h"

#include <gtest/gtest.h>

namespace script::test {
namespace {

TEST(OperatorsTest, LiteralsHaveVBScriptSubtypes) {
  checkAll({
      {"32767", "Integer:32767"},
      {"32768", "Long:32768"},
      {"2147483648", "Double:2147483648"},
      {"-32768", "Long:-32768"},
      {"1.5", "Double:1.5"},
      {".5", "Double:0.5"},
      {"1E3", "Double:1000"},
      {"&HFF", "Integer:255"},
      {"&HFFFF", "Integer:-1"},
      {"&H10000", "Long:65536"},
      {"&HFFFF&", "Long:65535"},
      {"&HFFFFFFFF", "Long:-1"},
      {"&O17", "Integer:15"},
      {"\"say \"\"hi\"\"\"", "String:say \"hi\""},
      {"True", "Boolean:True"},
      {"Empty", "Empty:"},
      {"Null", "Null:"},
      {"#3/1/2024#", "Date:3/1/2024"},
      {"#2024-03-01 13:05#", "Date:3/1/2024 1:05:00 PM"},
      {"#10:30#", "Date:10:30:00 AM"},
  });
}

TEST(OperatorsTest, ArithmeticPromotesInsteadOfOverflowing) {
  checkAll({
      {"32767 + 1", "Long:32768"},
      {"2147483647 + 1", "Double:2147483648"},
      {"200 * 200", "Long:40000"},
      {"CByte(200) + CByte(55)", "Byte:255"},
      {"CByte(200) + CByte(56)", "Integer:256"},
      {"-(-32768)", "Long:32768"},
      {"1 + 1.5", "Double:2.5"},
      {"CCur(1.25) * 2", "Currency:2.5"},
      {"CCur(0.1) + 0.2", "Currency:0.3"},
      {"CCur(3) - 0.5", "Currency:2.5"},
      // A product with a floating operand keeps its fraction of a cent.
      {"CCur(1) * 1.5", "Double:1.5"},
      {"CCur(1) * 0.00001", "Double:1E-05"},
      {"CSng(0.5) * CCur(3)", "Double:1.5"},
      {"CCur(2) * \"1.5\"", "Double:3"},
      {"CCur(2) * CCur(0.0005)", "Currency:0.001"},
      {"CCur(1) / 4", "Double:0.25"},
      {"CSng(1.5) + CLng(1)", "Double:2.5"},
      {"CSng(1.5) + 1", "Single:2.5"},
      {"#3/1/2024# + 1", "Date:3/2/2024"},
      {"#3/2/2024# - #3/1/2024#", "Double:1"},
      {"True + True", "Integer:-2"},
      {"Empty + Empty", "Integer:0"},
      {"Null + 1", "Null:"},
  });
}

TEST(OperatorsTest, StringsAndNumbersMix) {
  checkAll({
      {"\"1\" + \"2\"", "String:12"},
      {"\"1\" + 2", "Double:3"},
      {"\"1.5\" * 2", "Double:3"},
      {"\"3\" - \"1\"", "Double:2"},
      {"\"a\" + Empty", "String:a"},
      {"1 & 2", "String:12"},
      {"1.5 & \"\"", "String:1.5"},
      {"True & \"\"", "String:True"},
      {"\"a\" & Null", "String:a"},
      {"Null & Null", "Null:"},
      {"\"x\" + 1", "error 13"},
      {"\" 12 \" * 1", "Double:12"},
      {"\"&H10\" + 0", "Double:16"},
  });
}

TEST(OperatorsTest, DivisionFamily) {
  checkAll({
      {"7 / 2", "Double:3.5"},
      {"1 / 3", "Double:0.333333333333333"},
      {"7 \\ 2", "Integer:3"},
      {"-7 \\ 2", "Integer:-3"},
      {"7.5 \\ 2", "Long:4"},
      {"7 Mod 3", "Integer:1"},
      {"-7 Mod 3", "Integer:-1"},
      {"7.5 Mod 2", "Long:0"},
      {"2 ^ 10", "Double:1024"},
      {"2 ^ -1", "Double:0.5"},
      {"-2 ^ 2", "Double:-4"},
      {"1 / 0", "error 11"},
      {"0 / 0", "error 6"},
      {"5 \\ 0", "error 11"},
      {"5 Mod 0", "error 11"},
      {"(-8) ^ 0.5", "error 5"},
      {"10 ^ 400", "error 6"},
      {"CLng(2147483647) * CLng(2147483647) \\ 1", "error 6"},
  });
}

TEST(OperatorsTest, PrecedenceFollowsVBScript) {
  checkAll({
      {"2 + 3 * 4", "Integer:14"},
      {"(2 + 3) * 4", "Integer:20"},
      {"2 * 3 ^ 2", "Double:18"},
      {"10 \\ 3 * 2", "Integer:1"},
      {"10 Mod 4 \\ 3", "Integer:0"},
      {"1 + 2 & 3 + 4", "String:37"},
      {"1 < 2 = True", "Boolean:True"},
      {"Not 1 = 2", "Boolean:True"},
      {"True Or False And False", "Boolean:True"},
      {"True Xor True Or True", "Boolean:False"},
      {"False Imp False Eqv False", "Boolean:True"},
  });
}

TEST(OperatorsTest, ComparisonsByOperandType) {
  checkAll({
      {"1 = 1.0", "Boolean:True"},
      {"\"a\" < \"b\"", "Boolean:True"},
      {"\"a\" = \"A\"", "Boolean:False"},
      {"\"B\" < \"a\"", "Boolean:True"},
      {"2 < \"1\"", "Boolean:True"},
      {"Empty = 0", "Boolean:True"},
      {"Empty = \"\"", "Boolean:True"},
      {"Null = Null", "Null:"},
      {"1 <> Null", "Null:"},
      {"#1/1/2024# < #1/2/2024#", "Boolean:True"},
      {"CCur(1.5) = 1.5", "Boolean:True"},
      {"True = -1", "Boolean:True"},
      {"Nothing Is Nothing", "Boolean:True"},
      {"1 Is Nothing", "error 424"},
  });
}

TEST(OperatorsTest, LogicalOperatorsAreBitwiseOnNumbers) {
  checkAll({
      {"True And False", "Boolean:False"},
      {"Not True", "Boolean:False"},
      {"Not 0", "Integer:-1"},
      {"12 And 10", "Integer:8"},
      {"12 Or 3", "Integer:15"},
      {"5 Xor 1", "Integer:4"},
      {"CLng(1) Or 2", "Long:3"},
      {"Null And False", "Boolean:False"},
      {"Null And True", "Null:"},
      {"Null Or True", "Boolean:True"},
      {"Null Or False", "Null:"},
      {"False Imp Null", "Boolean:True"},
      {"Not Null", "Null:"},
      {"\"abc\" And True", "error 13"},
  });
}

} // namespace
} // namespace script::test
