' The instruction loop's fast paths give the language's own results at their edges.
' expect: up:Integer Integer Long Long 32769
' expect: down:Integer Integer Long Long -32770
' expect: long:Long Long Double 2147483648
' expect: once:1 2 4 5 6
' expect: step:1 1,5 2 Double
' expect: modk:-2 -3 2 -3 0 17 Long -2 -306783378 Long
' expect: mod:1 -2 Integer Long 70000 Boolean True
' expect: arrays:1 99 5 4
' expect: range:9 9
' expect: slow:13
' error: 9@65
Sub Main()
    Dim i, s, n, a(3), b, x, y
    s = ""
    For i = 32766 To 32768
        s = s & TypeName(i) & " "
    Next
    Scrivi "up:" & s & TypeName(i) & " " & i
    s = ""
    For i = -32767 To -32769 Step -1
        s = s & TypeName(i) & " "
    Next
    Scrivi "down:" & s & TypeName(i) & " " & i
    s = ""
    For i = 2147483646 To 2147483647
        s = s & TypeName(i) & " "
    Next
    Scrivi "long:" & s & TypeName(i) & " " & i
    s = ""
    n = 5
    For i = 1 To n
        n = 2
        s = s & i & " "
        If i = 2 Then i = 3
    Next
    Scrivi "once:" & s & i
    s = ""
    For i = 1 To 2 Step 0.5
        s = s & i & " "
    Next
    Scrivi "step:" & s & TypeName(i)
    x = -17
    y = CLng(-2147483647) - 1
    Scrivi "modk:" & (x Mod 5) & " " & (x \ 5) & " " & (17 Mod -5) & " " & (17 \ -5) & " " & (x Mod -1) & " " & (x \ -1) & " " & TypeName((-32768) \ -1) & " " & (y Mod 7) & " " & (y \ 7) & " " & TypeName(y \ 7)
    x = 7
    y = -3
    Scrivi "mod:" & (x Mod y) & " " & (x \ y) & " " & TypeName(x * y) & " " & TypeName(x * 10000) & " " & (x * 10000) & " " & TypeName(x < y) & " " & (x >= y)
    For i = 0 To 3
        a(i) = i * i
    Next
    b = a
    b(1) = 99
    a(2) = a(2) + 1
    Scrivi "arrays:" & a(1) & " " & b(1) & " " & a(2) & " " & b(2)
    On Error Resume Next
    a(4) = 1
    Scrivi "range:" & Err.Number & " " & a(3)
    Err.Clear
    x = "z"
    y = x + 1
    Scrivi "slow:" & Err.Number
    On Error GoTo 0
    i = 1
    x = a(i + 10)
End Sub
