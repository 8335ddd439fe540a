' expect: fixed:0 5
' expect: multi:12 2 3
' expect: redim:4 b
' expect: preserve:a b 
' expect: lower:0
' expect: erase:True
' expect: each:6
' expect: copy:1 9
' expect: dyn:9
' expect: locked:10
' expect: oob:9
' expect: grid:2 2 1
Sub Main()
    Dim a(5), m(2, 3), d(), i, s, t, b, c
    Scrivi "fixed:" & LBound(a) & " " & UBound(a)
    m(1, 2) = 12
    Scrivi "multi:" & m(1, 2) & " " & UBound(m, 1) & " " & UBound(m, 2)
    ReDim d(4)
    d(1) = "b"
    Scrivi "redim:" & UBound(d) & " " & d(1)
    d(0) = "a"
    ReDim Preserve d(2)
    Scrivi "preserve:" & Join(d, " ")
    ReDim d(0)
    Scrivi "lower:" & UBound(d)
    Erase d
    On Error Resume Next
    t = UBound(d)
    Scrivi "erase:" & (Err.Number = 9)
    On Error GoTo 0
    s = 0
    For Each i In Array(1, 2, 3)
        s = s + i
    Next
    Scrivi "each:" & s
    b = Array(1, 2)
    c = b
    c(0) = 9
    Scrivi "copy:" & b(0) & " " & c(0)
    ReDim b(3)
    b(3) = 9
    Scrivi "dyn:" & b(3)
    On Error Resume Next
    ReDim a(10)
    Scrivi "locked:" & Err.Number
    Err.Clear
    a(6) = 1
    Scrivi "oob:" & Err.Number
    On Error GoTo 0
    Dim g
    ReDim g(2, 2)
    g(2, 1) = 1
    ReDim Preserve g(2, 3)
    Scrivi "grid:" & UBound(g, 1) & " " & UBound(g, 1) & " " & g(2, 1)
End Sub
