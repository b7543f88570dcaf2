// Statements and procedures: each case runs a small script in a fresh engine
// and checks one expression afterwards.

#include "TestEngine.h"

#include <gtest/gtest.h>

namespace script::test {
namespace {

struct Case {
  const char* name;
  const char* code;
  const char* expression;
  const char* expected;
};

class StatementsTest : public ::testing::TestWithParam<Case> {};

TEST_P(StatementsTest, RunsLikeVBScript) {
  const Case& c = GetParam();
  QString code = QString::fromUtf8(c.code);
  code.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  EXPECT_EQ(runAndEval(code, QString::fromUtf8(c.expression)), QString::fromUtf8(c.expected));
}

const Case cases[] = {
    // Names, comments, separators, continuations.
    {"CaseInsensitiveNames", "Dim Total\nTOTAL = 5", "total", "Integer:5"},
    {"Comments", "x = 1 ' one\nRem a remark\ny = 2 : Rem another", "x + y", "Integer:3"},
    {"Separators", "a = 1 : b = 2 : c = a + b", "c", "Integer:3"},
    {"Continuation", "s = \"a\" & _\n    \"b\" & _\n\"c\"", "s", "String:abc"},
    {"LetKeyword", "Let x = 4", "x", "Integer:4"},
    {"SetNothing", "Set o = Nothing", "o Is Nothing", "Boolean:True"},
    {"UnassignedIsEmpty", "x = 1", "IsEmpty(neverSet)", "Boolean:True"},
    {"PrivatePublic", "Private a\nPublic b\na = 1 : b = 2", "a + b", "Integer:3"},
    {"ConstList", "Const A = 1, B = \"two\"", "A & B", "String:1two"},
    {"BracketName", "[my var] = 3", "[my var]", "Integer:3"},
    // If in both forms.
    {"BlockIf",
     "x = 5\nIf x > 3 Then\n  r = \"big\"\nElseIf x > 1 Then\n  r = \"mid\"\nElse\n  r = "
     "\"small\"\nEnd If",
     "r", "String:big"},
    {"ElseIfBranch", "x = 2\nIf x > 3 Then\nr = 1\nElseIf x > 1 Then\nr = 2\nElse\nr = 3\nEnd If",
     "r", "Integer:2"},
    {"ElseBranch", "x = 0\nIf x > 3 Then\nr = 1\nElse\nr = 3\nEnd If", "r", "Integer:3"},
    {"SingleLineIf", "x = 1\nIf x = 1 Then r = \"yes\" Else r = \"no\"", "r", "String:yes"},
    {"SingleLineIfElse", "If False Then r = 1 : q = 1 Else r = 2 : q = 2", "r & q", "String:22"},
    {"SingleLineIfManyStatements", "If True Then a = 1 : b = 2", "a + b", "Integer:3"},
    {"NullConditionIsFalse", "If Null Then r = 1 Else r = 2", "r", "Integer:2"},
    {"NestedIf", "If True Then\nIf False Then\nr = 1\nElse\nr = 2\nEnd If\nEnd If", "r",
     "Integer:2"},
    // Select Case.
    {"SelectList",
     "x = 3\nSelect Case x\nCase 1, 2\nr = \"low\"\nCase 3, 4\nr = \"high\"\nEnd Select", "r",
     "String:high"},
    {"SelectElse", "Select Case \"z\"\nCase \"a\"\nr = 1\nCase Else\nr = 9\nEnd Select", "r",
     "Integer:9"},
    {"SelectNoMatch", "r = 0\nSelect Case 7\nCase 1\nr = 1\nEnd Select", "r", "Integer:0"},
    // Loops.
    {"ForNext", "t = 0\nFor i = 1 To 10\nt = t + i\nNext", "t & \"/\" & i", "String:55/11"},
    {"ForStep", "s = \"\"\nFor i = 10 To 1 Step -3\ns = s & i & \",\"\nNext", "s",
     "String:10,7,4,1,"},
    {"ForFractionalStep", "n = 0\nFor x = 0 To 1 Step 0.25\nn = n + 1\nNext", "n", "Integer:5"},
    {"ForNotEntered", "n = 0\nFor i = 5 To 1\nn = n + 1\nNext", "n & \"/\" & i", "String:0/5"},
    {"ExitFor", "For i = 1 To 10\nIf i = 4 Then Exit For\nNext", "i", "Integer:4"},
    {"ForEach", "t = 0\nFor Each v In Array(1, 2, 3)\nt = t + v\nNext", "t", "Integer:6"},
    {"ForEachNotArray", "For Each v In 5\nNext", "1", "error 451 at 1:1"},
    {"DoWhile", "i = 0\nDo While i < 5\ni = i + 1\nLoop", "i", "Integer:5"},
    {"DoUntil", "i = 0\nDo Until i = 3\ni = i + 1\nLoop", "i", "Integer:3"},
    {"LoopWhileRunsOnce", "i = 10\nDo\ni = i + 1\nLoop While i < 5", "i", "Integer:11"},
    {"LoopUntil", "i = 0\nDo\ni = i + 2\nLoop Until i >= 7", "i", "Integer:8"},
    {"ExitDo", "i = 0\nDo\ni = i + 1\nIf i = 3 Then Exit Do\nLoop", "i", "Integer:3"},
    {"WhileWend", "i = 0\nWhile i < 4\ni = i + 1\nWend", "i", "Integer:4"},
    {"ExitForInsideDo", "For i = 1 To 5\nDo\nExit For\nLoop\nNext", "i", "Integer:1"},
    // Arrays.
    {"DimArray", "Dim a(2)\na(0) = 1 : a(2) = 3", "UBound(a) & a(0) & IsEmpty(a(1)) & a(2)",
     "String:21True3"},
    {"MultiDimArray", "Dim m(2, 3)\nm(1, 2) = \"x\"", "UBound(m, 2) & m(1, 2)", "String:3x"},
    {"ReDimPreserve", "ReDim a(1)\na(0) = \"k\"\nReDim Preserve a(4)", "UBound(a) & a(0)",
     "String:4k"},
    {"ReDimClears", "ReDim a(1)\na(0) = \"k\"\nReDim a(2)", "IsEmpty(a(0))", "Boolean:True"},
    {"ReDimFixedArray", "Dim a(2)\nReDim a(3)", "1", "error 10 at 2:1"},
    {"ArrayOutOfRange", "Dim a(2)\nx = a(3)", "1", "error 9 at 2:5"},
    {"ArraysCopyOnAssignment", "a = Array(1, 2)\nb = a\nb(0) = 9", "a(0) & b(0)", "String:19"},
    {"EraseDynamic", "ReDim a(3)\nErase a", "UBound(a)", "error 9"},
    // Procedures.
    {"FunctionReturn", "Function Sq(x)\nSq = x * x\nEnd Function", "Sq(7)", "Integer:49"},
    {"ProceduresAreHoisted", "r = Twice(4)\nFunction Twice(n)\nTwice = n * 2\nEnd Function", "r",
     "Integer:8"},
    {"Recursion",
     "Function Fact(n)\nIf n <= 1 Then\nFact = 1\nElse\nFact = n * Fact(n - 1)\nEnd If\nEnd "
     "Function",
     "Fact(10)", "Long:3628800"},
    {"ByRefDefault", "Sub Bump(v)\nv = v + 1\nEnd Sub\nx = 1\nBump x", "x", "Integer:2"},
    {"ByValCopies", "Sub Bump(ByVal v)\nv = v + 1\nEnd Sub\nx = 1\nBump x", "x", "Integer:1"},
    {"ParenthesesPassByValue", "Sub Bump(v)\nv = v + 1\nEnd Sub\nx = 1\nBump (x)", "x",
     "Integer:1"},
    {"ArrayElementByRef", "Sub S(x)\nx = 9\nEnd Sub\na = Array(1, 2)\nS a(1)", "a(0) & a(1)",
     "String:19"},
    {"ArrayElementInFunctionCall",
     "Function F(x)\nx = 5\nF = 0\nEnd Function\nDim m(1, 1)\ny = F(m(1, 0))", "m(1, 0)",
     "Integer:5"},
    {"ArrayElementByVal", "Sub S(ByVal x)\nx = 9\nEnd Sub\na = Array(1, 2)\nS a(1)", "a(1)",
     "Integer:2"},
    {"ArrayElementInParentheses", "Sub S(x)\nx = 9\nEnd Sub\na = Array(1, 2)\nS (a(1))", "a(1)",
     "Integer:2"},
    {"ArrayErasedByCallee", "Sub S(x)\nErase a\nx = 9\nEnd Sub\na = Array(1, 2)\nS a(1)",
     "IsArray(a)", "Boolean:True"},
    {"CallKeywordKeepsByRef",
     "Sub Bump(v)\nv = v + 1\nEnd Sub\nx = 1\na = Array(1)\nCall Bump(x)\nCall Bump(a(0))",
     "x & a(0)", "String:22"},
    {"SubWithSeveralArgs", "Sub Put(a, b)\nr = a & b\nEnd Sub\nPut 1, 2", "r", "Empty:"},
    {"GlobalsFromSub", "Dim r\nSub Put(a, b)\nr = a & b\nEnd Sub\nPut 1, 2", "r", "String:12"},
    {"LocalsStayLocal", "Sub S()\nDim t\nt = 5\nEnd Sub\nS", "IsEmpty(t)", "Boolean:True"},
    {"ExitFunction", "Function F()\nF = 1\nExit Function\nF = 2\nEnd Function", "F()", "Integer:1"},
    {"ExitSub", "Sub S()\nr = 1\nExit Sub\nr = 2\nEnd Sub\nDim r\nS", "r", "Integer:1"},
    {"FunctionWithoutParens", "Function Answer\nAnswer = 42\nEnd Function", "Answer", "Integer:42"},
    {"WrongArgumentCount", "Function F(a)\nF = a\nEnd Function\nx = F(1, 2)", "1",
     "error 450 at 4:5"},
    {"UnknownFunction", "x = Nope(1)", "1", "error 13 at 1:5"},
    {"PublicFunction", "Public Function F()\nF = 3\nEnd Function", "F()", "Integer:3"},
    // Error handling.
    {"ResumeNext", "On Error Resume Next\nx = 1 / 0\ny = 2", "Err.Number & \"/\" & y",
     "String:11/2"},
    {"ResumeNextDescription", "On Error Resume Next\nx = CInt(\"a\")", "Err.Description",
     "String:Type mismatch"},
    {"ErrClear", "On Error Resume Next\nx = 1 / 0\nErr.Clear", "Err.Number", "Long:0"},
    {"ErrRaise", "On Error Resume Next\nErr.Raise 1000, \"me\", \"custom\"",
     "Err.Number & \" \" & Err.Description", "String:1000 custom"},
    {"GotoZeroStopsResuming", "On Error Resume Next\nOn Error GoTo 0\nx = 1 / 0", "1",
     "error 11 at 3:7"},
    {"ErrorInCalleeResumesInCaller",
     "Sub Bad()\nx = 1 / 0\nr = \"after\"\nEnd Sub\nOn Error Resume Next\nBad\nq = \"next\"",
     "q & \"|\" & r & \"|\" & Err.Number", "String:next||11"},
    {"RaiseUncaught", "Err.Raise 5", "1", "error 5 at 1:1"},
    {"RaiseKeepsSource", "On Error Resume Next\nErr.Raise 1000, \"src\", \"text\"",
     "Err.Source & \"|\" & Err.Description", "String:src|text"},
    {"RuntimeErrorSource", "On Error Resume Next\nx = 1 / 0", "Err.Source",
     "String:Microsoft VBScript runtime error"},
    // Under Resume Next a failed test goes on with the next statement: the body it opens.
    {"FailedIfRunsThen",
     "On Error Resume Next\nv = \"none\"\nIf 1 / 0 = 1 Then\nv = \"then\"\nEnd If",
     "v & Err.Number", "String:then11"},
    {"FailedElseIfRunsItsBranch",
     "On Error Resume Next\nIf False Then\nv = 1\nElseIf 1 / 0 Then\nv = 2\nElse\nv = 3\nEnd If",
     "v", "Integer:2"},
    {"FailedSingleLineIfRunsThen", "On Error Resume Next\nIf 1 / 0 Then v = 1 Else v = 2", "v",
     "Integer:1"},
    {"FailedIfWithoutResumeNextStops", "If 1 / 0 Then\nv = 1\nEnd If", "1", "error 11 at 1:6"},
    {"FailedSelectSubjectRunsFirstCase",
     "On Error Resume Next\nSelect Case 1 / 0\nCase 5\nv = 5\nCase Else\nv = 0\nEnd Select", "v",
     "Integer:5"},
    {"FailedCaseValueRunsThatCase",
     "On Error Resume Next\nSelect Case 3\nCase 1 / 0\nv = 1\nCase 3\nv = 3\nEnd Select", "v",
     "Integer:1"},
    {"FailedDoWhileEntersBody",
     "On Error Resume Next\nn = 0\nDo While 1 / 0\nn = n + 1\nIf n = 3 Then Exit Do\nLoop", "n",
     "Integer:3"},
    {"FailedLoopUntilLeavesLoop", "On Error Resume Next\nn = 0\nDo\nn = n + 1\nLoop Until 1 / 0",
     "n", "Integer:1"},
    {"FailedForBoundRunsBodyOnce",
     "On Error Resume Next\nn = 0\nFor i = 1 To 1 / 0\nn = n + 1\nNext\nr = \"after\"", "n & r",
     "String:1after"},
    // Option Explicit.
    {"ExplicitDeclared", "Option Explicit\nDim x\nx = 1", "x", "Integer:1"},
    {"ExplicitUndeclaredWrite", "Option Explicit\nx = 1", "1", "error 500 at 2:1"},
    {"ExplicitUndeclaredRead", "Option Explicit\nDim y\ny = z", "1", "error 500 at 3:5"},
    {"ExplicitInsideProcedure", "Option Explicit\nSub S()\nq = 1\nEnd Sub\nS", "1",
     "error 500 at 3:1"},
    {"ExplicitDimAfterUse", "Option Explicit\nx = 1\nDim x", "x", "Integer:1"},
    {"ConstCannotBeAssigned", "Const K = 1\nK = 2", "1", "error 501 at 2:1"},
};

INSTANTIATE_TEST_SUITE_P(Cases, StatementsTest, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

} // namespace
} // namespace script::test
