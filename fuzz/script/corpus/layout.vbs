Option Explicit
Const MARGEN = 567
Dim lbl_1_Caption, txtFecha_Top, lbl_8_Visible
Function Centrar(w)
  Centrar = (8391 - w) \ 2
End Function
lbl_1_Caption = UCase("Tienda") & " - " & Centrar(4000)
If MARGEN > 500 Then
  txtFecha_Top = 1440 + 120
Else
  txtFecha_Top = 720
End If
lbl_8_Visible = (Len(lbl_1_Caption) > 30)
