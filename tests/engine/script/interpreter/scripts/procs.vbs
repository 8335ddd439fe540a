' expect: byref:11
' expect: byval:10
' expect: paren:10
' expect: call:11
' expect: func:42
' expect: noparens:7
' expect: fact:3628800
' expect: fib:55
' expect: exitsub:1
' expect: exitfunc:-1
' expect: result-var:5
' expect: swap:2 1
' expect: elem:9
' expect: global:3
' expect: implicit:5
Dim g
Sub AddOne(x)
    x = x + 1
End Sub
Sub AddOneVal(ByVal x)
    x = x + 1
End Sub
Function Answer()
    Answer = 42
End Function
Function Seven
    Seven = 7
End Function
Function Fact(n)
    If n <= 1 Then
        Fact = 1
    Else
        Fact = n * Fact(n - 1)
    End If
End Function
Function Fib(n)
    If n < 2 Then Fib = n Else Fib = Fib(n - 1) + Fib(n - 2)
End Function
Sub Early(ByRef r)
    r = 1
    Exit Sub
    r = 2
End Sub
Function Sign(v)
    Sign = 0
    If v < 0 Then
        Sign = -1
        Exit Function
    End If
    Sign = 1
End Function
Function Twice(v)
    Twice = v
    Twice = Twice + v - v / 2 * 2 + 5 - v
End Function
Sub Swap(a, b)
    Dim t
    t = a: a = b: b = t
End Sub
Sub Bump()
    g = g + 1
End Sub
Sub Main()
    Dim v, w, arr(3)
    v = 10
    AddOne v
    Scrivi "byref:" & v
    v = 10
    AddOneVal v
    Scrivi "byval:" & v
    v = 10
    AddOne (v)
    Scrivi "paren:" & v
    Call AddOne(v)
    Scrivi "call:" & v
    Scrivi "func:" & Answer()
    Scrivi "noparens:" & Seven
    Scrivi "fact:" & Fact(10)
    Scrivi "fib:" & Fib(10)
    Early w
    Scrivi "exitsub:" & w
    Scrivi "exitfunc:" & Sign(-5)
    Scrivi "result-var:" & Twice(3)
    v = 1: w = 2
    Swap v, w
    Scrivi "swap:" & v & " " & w
    arr(2) = 8
    AddOne arr(2)
    Scrivi "elem:" & arr(2)
    g = 0
    Bump: Bump: Bump
    Scrivi "global:" & g
    undeclared = 5
    Scrivi "implicit:" & undeclared
End Sub
