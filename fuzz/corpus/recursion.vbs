Function R(n)
R = R(n + 1) + Eval("R(n)")
End Function
Sub Main()
R 1
End Sub
