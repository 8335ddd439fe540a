' Procedures called inside the instruction loop and the fused instructions give the language's own results.
' expect: calls:610 6 4 5
' expect: resume:11 5 1
' expect: unwound:11 5 300
' expect: compare:bdef210
' expect: divk:3,5 Double 3 0 Double
' expect: locals:xy 60000 Long Integer 100
' expect: left:7 Double -1 9 xyz
' expect: doubles:12
Function Fib(n)
    If n < 2 Then
        Fib = n
    Else
        Fib = Fib(n - 1) + Fib(n - 2)
    End If
End Function

Sub Twice(ByRef a, ByVal b)
    a = a * 2
    b = b * 2
End Sub

Function Fails(n)
    Fails = 1 / n
End Function

Function Soft(n)
    On Error Resume Next
    Soft = 10 / n
    Soft = Soft + 1
End Function

Function Down(n)
    If n = 0 Then
        Down = 1 / n
    Else
        Down = Down(n - 1) + 1
    End If
End Function

Function Count(n)
    If n > 0 Then Count = Count(n - 1) + 1 Else Count = 0
End Function

Sub Main()
    Dim r, x, y, s, i, j, a, b
    x = 3
    y = 4
    Twice x, y
    Scrivi "calls:" & Fib(15) & " " & x & " " & y & " " & Fib(Fib(5))
    On Error Resume Next
    r = 5
    r = Fails(0)
    Scrivi "resume:" & Err.Number & " " & r & " " & Soft(0)
    Err.Clear
    r = Down(40)
    Scrivi "unwound:" & Err.Number & " " & r & " " & Count(300)
    Err.Clear
    On Error GoTo 0
    s = ""
    If Null = 1 Then s = s & "a" Else s = s & "b"
    If Not (Null = 1) Then s = s & "c" Else s = s & "d"
    If "abc" < "abd" Then s = s & "e"
    x = "10"
    If x > 9 Then s = s & "f"
    i = 0
    Do While i < 3
        i = i + 1
    Loop
    While i >= 1
        i = i - 1
        s = s & i
    Wend
    Scrivi "compare:" & s
    x = 7
    Scrivi "divk:" & (x / 2) & " " & TypeName(4 / 2) & " " & ("9" / 3) & " " & (Empty / 4) & " " & TypeName(x / 1)
    a = "x"
    b = "y"
    i = 300
    j = 200
    Scrivi "locals:" & (a + b) & " " & (i * j) & " " & TypeName(i * j) & " " & TypeName(i + j) & " " & (i - j)
    s = "1"
    x = 2
    j = 3
    Scrivi "left:" & (s + x * j) & " " & TypeName(s + x * j) & " " & (j - x * 2) & " " & (j * (x + 1)) & " " & (a + (b & "z"))
    s = 0
    For i = 1 To 4
        x = i / 4
        For j = 1 To 3
            s = s + x * j - j / 8
        Next
    Next
    Scrivi "doubles:" & s
End Sub
