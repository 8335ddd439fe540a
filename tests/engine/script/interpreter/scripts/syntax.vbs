' error: 1012@5
Sub Main()
    If 1 = 1 Then
        Scrivi "x"
End Sub
