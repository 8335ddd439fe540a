Class Nodo
Public Succ
Sub Class_Terminate()
n = n + 1
End Sub
End Class
Set t = Nothing
For i = 1 To 200000
Set m = New Nodo
Set m.Succ = t
Set t = m
Next
Set m = Nothing
Set t = Nothing
