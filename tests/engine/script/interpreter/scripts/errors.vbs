' expect: resume:11 Divisione per zero
' expect: cleared:0
' expect: raise:1000 mio errore src
' expect: callee:13
' expect: if-quirk:inside
' expect: goto0:0
' expect: raise-default:6 Overflow
' expect: nothing:91 1
Function Bad()
    Bad = 1 + "x"
    Bad = 5
End Function
Sub Main()
    Dim x
    On Error Resume Next
    x = 1 / 0
    Scrivi "resume:" & Err.Number & " " & Err.Description
    Err.Clear
    Scrivi "cleared:" & Err.Number
    Err.Raise 1000, "src", "mio errore"
    Scrivi "raise:" & Err.Number & " " & Err.Description & " " & Err.Source
    Err.Clear
    x = Bad()
    Scrivi "callee:" & Err.Number
    If 1 / 0 = 5 Then
        Scrivi "if-quirk:inside"
    End If
    On Error GoTo 0
    Scrivi "goto0:" & Err.Number
    On Error Resume Next
    Err.Raise 6
    Scrivi "raise-default:" & Err.Number & " " & Err.Description
    Err.Clear
    x = 1
    x = Nothing ' a value assignment takes the object's value: there is none
    Scrivi "nothing:" & Err.Number & " " & x
End Sub
