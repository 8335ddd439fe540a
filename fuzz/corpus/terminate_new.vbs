Class C
Sub Class_Terminate()
Dim x
Set x = New C
End Sub
End Class
Set o = New C
Set o = Nothing
