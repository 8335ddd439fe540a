' expect: rem:ok
' expect: hard:True True False
' expect: nullif:else
' expect: selstr:b
' expect: const:3,14 PI
' expect: erase:0 True
' expect: propset:True
' expect: exitfor:3
' expect: with:2
' expect: overflow:32768 Long
' expect: date:13/12/2026 dicembre
' expect: bool:True -1
Const PIGRECO = 3.14, NOME = "PI"
Class Box
    Private m_obj
    Public Property Set Contenuto(o)
        Set m_obj = o
    End Property
    Public Property Get Contenuto()
        Set Contenuto = m_obj
    End Property
End Class
Sub Main()
    Dim x, y, a(3), i, b, d
    Rem a comment line
    Scrivi "rem:ok" ' trailing comment
    x = "1": y = 1
    Scrivi "hard:" & (x = 1) & " " & (y = "1") & " " & (x = y)
    If Null Then Scrivi "nullif:then" Else Scrivi "nullif:else"
    Select Case "b"
        Case "a": Scrivi "selstr:a"
        Case "b": Scrivi "selstr:b"
    End Select
    Scrivi "const:" & PIGRECO & " " & NOME
    a(1) = 5
    Erase a
    Scrivi "erase:" & UBound(a) - 3 & " " & IsEmpty(a(1))
    Set b = New Box
    Set d = CreateObject("Scripting.Dictionary")
    Set b.Contenuto = d
    Scrivi "propset:" & (b.Contenuto Is d)
    For i = 1 To 10
        If i = 3 Then Exit For
    Next
    Scrivi "exitfor:" & i
    d.Add "k", 1
    d.Add "j", 2
    With d
        Scrivi "with:" & .Count
    End With
    x = 32767
    x = x + 1
    Scrivi "overflow:" & x & " " & TypeName(x)
    Scrivi "date:" & DateSerial(2026, 12, 13) & " " & MonthName(Month(#12/13/2026#))
    Scrivi "bool:" & CBool(1) & " " & CInt(True)
End Sub
