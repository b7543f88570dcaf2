Dim s, n
s = "  Señor López - straße  "
n = Len(Trim(s)) & LTrim(s) & RTrim(s) & UCase(s) & LCase(s)
n = Left(s, 4) & Right(s, 3) & Mid(s, 2, 5) & Mid(s, 3)
n = InStr(s, "L") & InStr(2, s, "o", vbTextCompare) & InStrRev(s, "e") & InStrRev(s, "e", 5, 1)
n = Replace(s, "e", "E", 1, -1, vbTextCompare) & Space(3) & String(3, "*") & String(2, 65)
n = StrReverse(s) & StrComp("a", "B", 1) & StrComp("a", "B")
n = Chr(128) & ChrW(8364) & Asc("€") & AscW("ß") & Hex(255) & Oct(8)
n = Join(Split("a,b,,c", ","), "|") & Join(Filter(Array("x1", "y", "x2"), "x"))
n = UBound(Split("a b c")) & LBound(Array()) & IsArray(Array(1))
