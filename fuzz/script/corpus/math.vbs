Dim x, c
x = Abs(-2.5) + Int(-2.5) + Fix(-2.5) + Round(2.675, 2) + Sgn(-3) + Sqr(16) + Exp(1) + Log(10)
x = x + Sin(1) + Cos(1) + Tan(1) + Atn(1) + RGB(255, 128, 0) + 7 \ 2 + 7 Mod 3 + 2 ^ 10
c = CCur(1.23456) * 1.5 + CCur(2) - CDbl("3.5") + CSng(1.5) + CLng(2.5) + CInt(3.5) + CByte(7)
x = FormatNumber(x, 3, 0, -1, 0) & FormatNumber(-1234.5) & FormatPercent(-0.5, 0, -1, -1)
x = TypeName(c) & VarType(c) & IsNumeric("1e3") & IsEmpty(Empty) & IsNull(Null) & IsObject(Nothing)
x = CBool("True") And Not False Or True Xor False Eqv True Imp False
