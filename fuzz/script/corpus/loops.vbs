Dim t, i, s, v, a(3)
For i = 1 To 10 Step 2
  t = t + i
  If i > 6 Then Exit For
Next
For i = 3 To 0 Step -1
  a(i) = i * i
Next
For Each v In a
  s = s & v & ","
Next
Do Until t > 100
  t = t * 2
Loop
i = 0
Do
  i = i + 1
Loop While i < 3
While i > 0
  i = i - 1
Wend
