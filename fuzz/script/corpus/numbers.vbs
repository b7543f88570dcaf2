n = &HFFFF + &O17 + 32767 + 1 + CLng(2147483647) * 2
d = DateAdd("m", 1, #1/31/2024#) - DateSerial(2024, 2, 30)
f = FormatNumber(1234.5678, 2) & Round(2.5) & CInt(3.5) & Hex(-1) & Oct(8)
b = (1 < 2) And Not (3 Xor 5) Or Null Imp True Eqv False
c = CCur(1.23456) * 2 + CSng(1.5) - CByte(3) ^ 2 Mod 5
t = Now & Date & Time & Weekday(Now) & DateDiff("ww", #3/16/2024#, #3/17/2024#)
