' expect: before
' error: 9@9
Sub Inner(a)
    Dim k
    k = 1
    Scrivi "before"
    k = k + 1
    a(5) = k
    a(10) = k
End Sub
Sub Main()
    Dim arr(5)
    Inner arr
End Sub
