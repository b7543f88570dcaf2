If x Then y = 1 Else y = 2
z = "unterminated
Function F(
