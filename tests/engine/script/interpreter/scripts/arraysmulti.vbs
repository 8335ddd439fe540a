' Arrays of several dimensions read and written with whole-number indices, against the
' element each index pair names, with their errors in the order of the general path.
' expect: fill:True 599 3 7
' expect: cube:123 True 2
' expect: copy:1 99 1
' expect: global:5 10 Double
' expect: oob:9 9 9
' expect: kinds:13 9 202
' expect: erased:9
Dim g(2, 3)
Sub Main()
    Dim a(3, 4), c(1, 2, 3), b, i, j, ok, s, d()
    ok = True
    For i = 0 To 3
        For j = 0 To 4
            a(i, j) = i * 100 + j
        Next
    Next
    For i = 0 To 3
        For j = 0 To 4
            If a(i, j) <> i * 100 + j Then ok = False
        Next
    Next
    a(3, 4) = 599
    Scrivi "fill:" & ok & " " & a(3, 4) & " " & a(0, 3) & " " & a(CLng(0), CLng(3)) + 4
    c(1, 2, 3) = 123
    Scrivi "cube:" & c(1, 2, 3) & " " & IsEmpty(c(1, 2, 2)) & " " & c(0, 0, 0) + 2
    a(1, 1) = 1
    b = a
    b(1, 1) = 99
    Scrivi "copy:" & a(1, 1) & " " & b(1, 1) & " " & a(1, 1)
    g(2, 3) = 5
    g(1, 2) = g(2, 3) * 2
    g(0, 0) = g(1, 2) / 4
    Scrivi "global:" & g(2, 3) & " " & g(1, 2) & " " & TypeName(g(0, 0))
    On Error Resume Next
    s = a(4, 0)
    i = Err.Number
    Err.Clear
    a(0, 5) = 1
    i = i & " " & Err.Number
    Err.Clear
    s = a(-1, 0)
    Scrivi "oob:" & i & " " & Err.Number
    Err.Clear
    s = a(9, "x")
    i = Err.Number
    Err.Clear
    s = a(9, "1")
    i = i & " " & Err.Number
    Err.Clear
    s = a("2", 1.6)
    Scrivi "kinds:" & i & " " & s
    Err.Clear
    ReDim d(2, 2)
    Erase d
    s = d(0, 0)
    Scrivi "erased:" & Err.Number
End Sub
