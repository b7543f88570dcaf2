On Error Resume Next
x = 1 / 0
e = Err.Number & Err.Description
Err.Clear
Err.Raise 1000, "src", "custom"
On Error GoTo 0
Select Case x
Case 1, 2
  y = "a"
Case Else
  y = "b"
End Select
Do While i < 10 : i = i + 1 : Loop
While k < 3
k = k + 1
Wend
Sub Bump(ByRef v, ByVal w)
  v = v + w
End Sub
Bump k, 2
Call Bump(k, 3)
