' error: 500@5
Option Explicit
Sub Main()
    Dim a
    b = 1
End Sub
