// Errors reach the host as values naming the line and column; syntax errors
// run nothing; limits stop runaway files.

#include "TestEngine.h"

#include <gtest/gtest.h>

namespace script::test {
namespace {

struct SyntaxCase {
  const char* code;
  int number;
  int line;
  int column;
};

TEST(ErrorsTest, SyntaxErrorsNameLineAndColumn) {
  const SyntaxCase cases[] = {
      {"x = 1\ny = (2 + 3", 1006, 2, 11},
      {"x = \"open", 1033, 1, 5},
      {"If x Then\ny = 1", 1014, 2, 6},
      {"If x\ny = 1\nEnd If", 1017, 1, 5},
      {"For i = 1 To 3\nx = i", 1020, 2, 6},
      {"Do\nx = 1", 1019, 2, 6},
      {"While True\nx = 1", 1018, 2, 6},
      {"Select Case 1\nx = 1\nEnd Select", 1021, 2, 1},
      {"Sub S()\nx = 1\nEnd Function", 1016, 3, 5},
      {"x = 1 2", 1025, 1, 7},
      {"x = 3 $ 4", 1032, 1, 7},
      {"x = ", 1023, 1, 5},
      {"Next", 1055, 1, 1},
      {"For i = 1 To 3\nNext i", 1025, 2, 6},
      {"x = 1\nLoop", 1038, 2, 1},
      {"Do\nLoop\nLoop", 1038, 3, 1},
      {"Exit For", 1039, 1, 1},
      {"Dim a, a", 1041, 1, 8},
      {"Const K = 1\nConst K = 2", 1041, 2, 7},
      {"Foo(1, 2)", 1044, 1, 1},
      {"Class C\nEnd Class", 1002, 1, 1},
      {"x = #13/45/2024#", 1002, 1, 5},
      {"If True Then\nSub S()\nEnd Sub\nEnd If", 1002, 2, 1},
      {"Dim 5", 1010, 1, 5},
  };
  for (const SyntaxCase& c : cases) {
    QString code = QString::fromUtf8(c.code);
    code.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    Engine engine = makeEngine();
    const auto result = engine.addCode(code);
    ASSERT_FALSE(result.has_value()) << c.code;
    const Error& error = result.error();
    EXPECT_EQ(error.kind, Error::Kind::Syntax) << c.code;
    EXPECT_EQ(error.number, c.number) << c.code << " -> " << error.description.toStdString();
    EXPECT_EQ(error.line, c.line) << c.code;
    EXPECT_EQ(error.column, c.column) << c.code;
    EXPECT_FALSE(error.description.isEmpty());
  }
}

TEST(ErrorsTest, SyntaxErrorRunsNothingOfTheText) {
  Engine engine = makeEngine();
  const auto result =
      engine.addCode(QStringLiteral("a = 1\r\nb = 2 +\r\nFunction F()\r\nEnd Function"));
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(typed(engine, QStringLiteral("IsEmpty(a)")), QStringLiteral("Boolean:True"));
  EXPECT_EQ(typed(engine, QStringLiteral("F()")), QStringLiteral("error 13"));
}

TEST(ErrorsTest, RuntimeErrorKeepsWhatRanBefore) {
  Engine engine = makeEngine();
  const auto result = engine.addCode(QStringLiteral("a = 1\r\nb = a / 0\r\nc = 3"));
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().kind, Error::Kind::Runtime);
  EXPECT_EQ(result.error().number, 11);
  EXPECT_EQ(result.error().description, QStringLiteral("Division by zero"));
  EXPECT_EQ(result.error().line, 2);
  EXPECT_EQ(result.error().column, 7);
  EXPECT_EQ(typed(engine, QStringLiteral("a")), QStringLiteral("Integer:1"));
  EXPECT_EQ(typed(engine, QStringLiteral("IsEmpty(c)")), QStringLiteral("Boolean:True"));
}

TEST(ErrorsTest, ErrorInsideProcedureReportsItsOwnLine) {
  Engine engine = makeEngine();
  const auto result = engine.addCode(
      QStringLiteral("Function F(x)\r\n  F = CInt(x)\r\nEnd Function\r\ny = F(\"abc\")"));
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().number, 13);
  EXPECT_EQ(result.error().line, 2);
}

TEST(ErrorsTest, EvaluateReportsErrorsToo) {
  Engine engine = makeEngine();
  const auto syntax = engine.evaluate(QStringLiteral("1 +"));
  ASSERT_FALSE(syntax.has_value());
  EXPECT_EQ(syntax.error().kind, Error::Kind::Syntax);
  const auto runtime = engine.evaluate(QStringLiteral("1 / 0"));
  ASSERT_FALSE(runtime.has_value());
  EXPECT_EQ(runtime.error().kind, Error::Kind::Runtime);
  EXPECT_EQ(runtime.error().number, 11);
}

TEST(ErrorsTest, RunawayLoopsStop) {
  for (const char* code :
       {"Do\r\nLoop", "While True\r\nx = x + 1\r\nWend",
        "On Error Resume Next\r\nDo\r\nx = 1 / 0\r\nLoop", "For i = 1 To 2 Step 0\r\nNext"}) {
    Engine engine = makeEngine();
    Limits limits;
    limits.maxStatements = 100'000;
    engine.setLimits(limits);
    const auto result = engine.addCode(QString::fromUtf8(code));
    ASSERT_FALSE(result.has_value()) << code;
    EXPECT_EQ(result.error().number, 7000) << code;
    EXPECT_GT(result.error().line, 0) << code;
  }
}

TEST(ErrorsTest, DefaultStatementLimitStopsAnInfiniteLoop) {
  Engine engine = makeEngine();
  ASSERT_EQ(engine.limits().maxStatements, 2'000'000);
  const auto result = engine.addCode(QStringLiteral("Do\r\nLoop"));
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().number, 7000);
}

TEST(ErrorsTest, RunawayRecursionStops) {
  Engine engine = makeEngine();
  const auto result = engine.addCode(QStringLiteral(
      "On Error Resume Next\r\nFunction F(n)\r\nF = F(n + 1)\r\nEnd Function\r\nx = F(1)"));
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().number, 28);
}

TEST(ErrorsTest, SizeLimitsStopGrowth) {
  Engine engine = makeEngine();
  Limits limits;
  limits.maxStringLength = 1000;
  limits.maxArrayElements = 1000;
  engine.setLimits(limits);
  const auto text = engine.addCode(QStringLiteral("s = \"ab\"\r\nDo\r\ns = s & s\r\nLoop"));
  ASSERT_FALSE(text.has_value());
  EXPECT_EQ(text.error().number, 14);
  EXPECT_EQ(text.error().line, 3);
  EXPECT_EQ(engine.addCode(QStringLiteral("x = Space(1001)")).error().number, 14);
  EXPECT_EQ(engine.addCode(QStringLiteral("Dim a(1000)")).error().number, 7);
  EXPECT_EQ(engine.addCode(QStringLiteral("ReDim a(10, 10, 10)")).error().number, 7);
  EXPECT_TRUE(engine.addCode(QStringLiteral("ReDim a(999)")).has_value());
}

// Every string and array the script keeps counts against one memory budget, so many texts each
// under the length limit cannot add up to gigabytes; what is dropped or shared counts once.
TEST(ErrorsTest, MemoryBudgetBoundsWhatTheScriptKeeps) {
  struct Case {
    const char* code;
    int error; // 0: runs to the end
  };
  const Case cases[] = {
      {"Dim a(300)\r\nFor i = 0 To 300\r\na(i) = String(10000, \"x\") & i\r\nNext", 7},
      {"s = String(10000, \"x\")\r\nDim a(300)\r\nFor i = 0 To 300\r\na(i) = UCase(s)\r\nNext", 7},
      {"On Error Resume Next\r\nDim a(300)\r\nFor i = 0 To 300\r\na(i) = Space(10000) & "
       "i\r\nNext",
       7},
      {"For i = 0 To 3000\r\ns = String(10000, \"x\") & i\r\nNext", 0},
      {"s = String(100000, \"x\")\r\nDim a(300)\r\nFor i = 0 To 300\r\na(i) = s\r\nNext", 0},
      // Arrays held inside arrays are counted without following them one call deeper each.
      {"a = Array(0)\r\nFor i = 1 To 100000\r\na = Array(a)\r\nNext", 7},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.code);
    Engine engine = makeEngine();
    Limits limits;
    limits.maxMemoryBytes = 1024 * 1024;
    engine.setLimits(limits);
    const auto result = engine.addCode(QString::fromUtf8(test.code));
    if (test.error == 0) {
      EXPECT_TRUE(result.has_value()) << result.error().description.toStdString();
    } else {
      ASSERT_FALSE(result.has_value());
      EXPECT_EQ(result.error().number, test.error);
      EXPECT_TRUE(result.error().description.startsWith(QStringLiteral("Out of memory")));
    }
  }
  EXPECT_EQ(Limits{}.maxMemoryBytes, 256 * 1024 * 1024);
}

TEST(ErrorsTest, DeepNestingIsASyntaxErrorNotACrash) {
  Engine engine = makeEngine();
  const QString deep = QStringLiteral("x = ") + QString(5000, QLatin1Char('(')) +
                       QStringLiteral("1") + QString(5000, QLatin1Char(')'));
  const auto nested = engine.addCode(deep);
  ASSERT_FALSE(nested.has_value());
  EXPECT_EQ(nested.error().kind, Error::Kind::Syntax);

  QString chain = QStringLiteral("x = 1");
  for (int i = 0; i < 5000; ++i) {
    chain += QStringLiteral(" + 1");
  }
  const auto longChain = engine.addCode(chain);
  ASSERT_FALSE(longChain.has_value());
  EXPECT_EQ(longChain.error().kind, Error::Kind::Syntax);

  QString ifs;
  for (int i = 0; i < 1000; ++i) {
    ifs += QStringLiteral("If True Then\r\n");
  }
  EXPECT_FALSE(engine.addCode(ifs).has_value());
}

} // namespace
} // namespace script::test
