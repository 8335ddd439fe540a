' Integer, Long and Double operands mixed give the general operators' subtypes and errors.
' expect: mixed:Double 7,5 Double -2,5 Double 12,5 Double 2,5
' expect: long:Double 250000 Double 20000 100002,5 Long
' expect: cmp:False True True True False
' expect: sum:Double 2,5
' expect: k:2,5 0,5 4,5 Double 0 2
' expect: other:Single Double Single Double Double Double
' expect: div0:11 6 11
Sub Main()
    Dim i, l, d, s, t, b
    i = 5
    l = CLng(100000)
    d = 2.5
    Scrivi "mixed:" & TypeName(i + d) & " " & (i + d) & " " & TypeName(d - i) & " " & (d - i) & " " & TypeName(i * d) & " " & (i * d) & " " & TypeName(i / 2) & " " & (i / 2)
    Scrivi "long:" & TypeName(l * d) & " " & (l * d) & " " & TypeName(l / i) & " " & (l / i) & " " & (l + d) & " " & TypeName(l + i)
    Scrivi "cmp:" & (i < d) & " " & (d < l) & " " & (d = 2.5) & " " & (i >= CDbl(5)) & " " & (l <> CDbl(100000))
    s = 0
    For t = 1 To 4
        s = s + t / 4
    Next
    Scrivi "sum:" & TypeName(s) & " " & s
    d = 1.5
    Scrivi "k:" & (d + 1) & " " & (d - 1) & " " & (d * 3) & " " & TypeName(d * 3) & " " & (d Mod 2) & " " & (d \ 1)
    b = CSng(1.5)
    Scrivi "other:" & TypeName(b * i) & " " & TypeName(b + d) & " " & TypeName(b / i) & " " & TypeName(CByte(2) * d) & " " & TypeName(True + d) & " " & TypeName(Empty + d)
    On Error Resume Next
    s = d / 0
    t = Err.Number
    Err.Clear
    s = 0 / (d - d)
    t = t & " " & Err.Number
    Err.Clear
    s = l / (i - 5)
    Scrivi "div0:" & t & " " & Err.Number
End Sub
