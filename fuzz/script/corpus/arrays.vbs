a = Array(1, "b", 2.5, #3/1/2024#, Null, Empty, True)
For Each v In a
  s = s & TypeName(v) & ","
Next
ReDim Preserve a(10)
Dim m(2, 3)
m(1, 2) = Split("x,y,z", ",")(1)
j = Join(Filter(Split("apple pear grape"), "ap"), "-")
r = Replace(Mid("abcdef", 2, 3), "c", "C") & InStrRev("abcabc", "b") & StrReverse("xyz")
