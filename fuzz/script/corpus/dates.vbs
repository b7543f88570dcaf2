Dim d, r
d = #3/15/2024 2:30:45 PM#
r = Year(d) & Month(d) & Day(d) & Hour(d) & Minute(d) & Second(d) & Weekday(d, vbMonday)
r = DateAdd("m", 1, d) & DateAdd("ww", -2, d) & DateAdd("n", 90, d)
r = DateDiff("d", #1/1/2024#, d) & DateDiff("ww", #1/1/2024#, d, vbMonday) & DateDiff("h", d, Now)
r = DatePart("ww", d, vbMonday, vbFirstFourDays) & DatePart("y", d) & DatePart("q", d)
r = DateSerial(2024, 14, 0) & TimeSerial(25, -5, 0) & DateValue("3/1/2024 10:00") & TimeValue("4:35 PM")
r = MonthName(2, True) & WeekdayName(1, False, vbSunday) & IsDate("31/12/2024") & CDate("12:00 AM")
r = Date & Time & FormatPercent(0.125, 1) & CStr(CDate(0))
