// The host-facing behaviour of Engine: adding code twice, evaluating names,
// listing variables, locale and clock.

#include "TestEngine.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace script::test {
namespace {

const char* const PrintingFile = "Option Explicit\r\n"
                                 "Const MARGIN = 200\r\n"
                                 "Dim lbl_1_Caption, counter\r\n"
                                 "counter = 0\r\n"
                                 "Function Title(n)\r\n"
                                 "  Title = \"Invoice \" & n\r\n"
                                 "End Function\r\n"
                                 "Sub Count()\r\n"
                                 "  counter = counter + 1\r\n"
                                 "End Sub\r\n"
                                 "Count\r\n"
                                 "lbl_1_Caption = Title(MARGIN)\r\n";

TEST(EngineTest, SecondAddOfTheSameFileGivesTheSameResults) {
  Engine engine = makeEngine();
  for (int printing = 1; printing <= 2; ++printing) {
    const auto added = engine.addCode(QString::fromUtf8(PrintingFile));
    ASSERT_TRUE(added.has_value())
        << "printing " << printing << ": " << added.error().toString().toStdString();
    EXPECT_EQ(typed(engine, QStringLiteral("lbl_1_Caption")), QStringLiteral("String:Invoice 200"));
    EXPECT_EQ(typed(engine, QStringLiteral("counter")), QStringLiteral("Integer:1"));
  }
}

TEST(EngineTest, LaterDefinitionsReplaceEarlierOnes) {
  Engine engine = makeEngine();
  ASSERT_TRUE(
      engine.addCode(QStringLiteral("Const K = 1\r\nFunction F()\r\nF = \"old\"\r\nEnd Function")));
  ASSERT_TRUE(
      engine.addCode(QStringLiteral("Const K = 2\r\nFunction F()\r\nF = \"new\"\r\nEnd Function")));
  EXPECT_EQ(typed(engine, QStringLiteral("K & F()")), QStringLiteral("String:2new"));
  // Dim only declares: an existing value survives a later Dim.
  ASSERT_TRUE(engine.addCode(QStringLiteral("Dim v\r\nv = 5")));
  ASSERT_TRUE(engine.addCode(QStringLiteral("Dim v")));
  EXPECT_EQ(typed(engine, QStringLiteral("v")), QStringLiteral("Integer:5"));
}

TEST(EngineTest, LaterAddsSeeEarlierProcedures) {
  Engine engine = makeEngine();
  ASSERT_TRUE(engine.addCode(QStringLiteral("Function Half(x)\r\nHalf = x / 2\r\nEnd Function")));
  ASSERT_TRUE(engine.addCode(QStringLiteral("y = Half(9)")));
  EXPECT_EQ(typed(engine, QStringLiteral("y")), QStringLiteral("Double:4.5"));
}

TEST(EngineTest, ResetForgetsEverything) {
  Engine engine = makeEngine();
  ASSERT_TRUE(engine.addCode(QStringLiteral("x = 1\r\nFunction F()\r\nF = 1\r\nEnd Function")));
  engine.reset();
  EXPECT_EQ(typed(engine, QStringLiteral("x")), QStringLiteral("Empty:"));
  EXPECT_EQ(typed(engine, QStringLiteral("F()")), QStringLiteral("error 13"));
  EXPECT_TRUE(engine.variableNames().isEmpty());
}

TEST(EngineTest, EvaluateTakesNamesAndExpressions) {
  Engine engine = makeEngine();
  ASSERT_TRUE(engine.addCode(QStringLiteral("Option Explicit\r\nDim a\r\na = 20")));
  EXPECT_EQ(typed(engine, QStringLiteral("a")), QStringLiteral("Integer:20"));
  EXPECT_EQ(typed(engine, QStringLiteral("  A  ")), QStringLiteral("Integer:20"));
  EXPECT_EQ(typed(engine, QStringLiteral("a * 2 + 1")), QStringLiteral("Integer:41"));
  // A name the file never assigned is Empty even under Option Explicit.
  EXPECT_EQ(typed(engine, QStringLiteral("lbl_99_Caption")), QStringLiteral("Empty:"));
  EXPECT_EQ(typed(engine, QStringLiteral("vbRed")), QStringLiteral("Long:255"));
}

TEST(EngineTest, VariableNamesInFirstDefinitionOrder) {
  Engine engine = makeEngine();
  ASSERT_TRUE(engine.addCode(QStringLiteral("zeta = 1\r\nDim Alpha\r\nConst Mid_Value = 2\r\nSub "
                                            "S()\r\nlocalOnly = 1\r\nEnd Sub\r\nS\r\nzeta = 3")));
  // Declared names first, in file order; then names first assigned while running.
  EXPECT_EQ(
      engine.variableNames(),
      (QStringList{QStringLiteral("Alpha"), QStringLiteral("Mid_Value"), QStringLiteral("zeta")}));
}

TEST(EngineTest, AssignedNamesListsPlainVariablesWhereWrittenWithoutRunningThem) {
  Engine engine = makeEngine();
  const auto names = engine.assignedNames(QStringLiteral("Sub Later\r\n"
                                                         "  inProc = 1\r\n"
                                                         "End Sub\r\n"
                                                         "Dim list(2), declaredOnly\r\n"
                                                         "Const K = 1, J = 2\r\n"
                                                         "If K Then top_Value = 1 / 0\r\n"
                                                         "For i = 1 To 2 : list(i) = i : Next\r\n"
                                                         "Err.Number = 0\r\n"));
  ASSERT_TRUE(names.has_value()) << names.error().toString().toStdString();
  std::vector<std::tuple<QString, int, int>> found;
  for (const AssignedName& name : *names) {
    found.emplace_back(name.name, name.line, name.column);
  }
  // Array elements, members and Dim alone give no variable a value; nothing ran, so no
  // division by zero either.
  const std::vector<std::tuple<QString, int, int>> expected{{QStringLiteral("inProc"), 2, 3},
                                                            {QStringLiteral("K"), 5, 7},
                                                            {QStringLiteral("J"), 5, 14},
                                                            {QStringLiteral("top_Value"), 6, 11},
                                                            {QStringLiteral("i"), 7, 5}};
  EXPECT_EQ(found, expected);
  EXPECT_TRUE(engine.variableNames().isEmpty());
}

TEST(EngineTest, AssignedNamesReportsASyntaxErrorAsAddCodeDoes) {
  const QString code = QStringLiteral("a = 1\r\nb = (1 +\r\n");
  const auto names = makeEngine().assignedNames(code);
  const auto added = makeEngine().addCode(code);
  ASSERT_FALSE(names.has_value());
  ASSERT_FALSE(added.has_value());
  EXPECT_EQ(names.error().kind, Error::Kind::Syntax);
  EXPECT_EQ(names.error().toString(), added.error().toString());
}

TEST(EngineTest, LocaleDecidesDecimalSeparatorAndDates) {
  Engine engine = makeEngine();
  engine.setLocale(QLocale(QLocale::Spanish, QLocale::Spain));
  ASSERT_TRUE(engine.addCode(QStringLiteral(
      "x = 1.5\r\ns = \"Total: \" & x\r\nd = CDate(\"15/3/2024\")\r\nn = CDbl(\"2,5\")")));
  const QLocale spanish(QLocale::Spanish, QLocale::Spain);
  EXPECT_EQ(engine.evaluate(QStringLiteral("x"))->toText(spanish), QStringLiteral("1,5"));
  EXPECT_EQ(engine.evaluate(QStringLiteral("s"))->toText(spanish), QStringLiteral("Total: 1,5"));
  EXPECT_EQ(engine.evaluate(QStringLiteral("Month(d)"))->toText(spanish), QStringLiteral("3"));
  EXPECT_EQ(engine.evaluate(QStringLiteral("n"))->toText(spanish), QStringLiteral("2,5"));
}

TEST(EngineTest, ClockIsReplaceable) {
  Engine engine;
  engine.setClock([] { return QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)); });
  EXPECT_EQ(engine.evaluate(QStringLiteral("Year(Now) * 10000 + Month(Date) * 100 + Day(Now)"))
                ->toText(QLocale::c()),
            QStringLiteral("20010203"));
  EXPECT_EQ(engine.evaluate(QStringLiteral("Hour(Time) & Minute(Now) & Second(Now)"))
                ->toText(QLocale::c()),
            QStringLiteral("456"));
}

} // namespace
} // namespace script::test
