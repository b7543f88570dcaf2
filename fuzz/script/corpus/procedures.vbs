Option Explicit
Dim a, r, k
Sub Bump(v)
  v = v + 1
End Sub
Function Twice(ByVal n)
  Twice = n * 2
  Exit Function
End Function
On Error Resume Next
a = Array(1, 2)
Bump a(1)
Call Bump(a(0))
If 1 / 0 = 1 Then r = "then" Else r = "else"
Select Case 1 / 0
Case 1
  r = r & Twice(2)
Case Else
  r = r & "x"
End Select
For k = 1 To 1 / 0
  r = r & k
Next
Err.Raise 1000, "layout", "custom"
r = r & Err.Number & Err.Source & Err.Description
Err.Clear
ReDim Preserve a(3)
Erase a
On Error GoTo 0
