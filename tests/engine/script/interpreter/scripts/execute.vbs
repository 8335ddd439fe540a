' expect: eval:7
' expect: execute:5
' expect: global:ok
' expect: local:3
' expect: getref:9
Dim x
Function Sq(v)
    Sq = v * v
End Function
Sub Main()
    Dim y, f
    Scrivi "eval:" & Eval("3 + 4")
    Execute "x = 5"
    Scrivi "execute:" & x
    ExecuteGlobal "Function Nuova()" & vbCrLf & "Nuova = ""ok""" & vbCrLf & "End Function"
    Scrivi "global:" & Eval("Nuova()")
    y = 1
    Execute "y = y + 2"
    Scrivi "local:" & y
    Set f = GetRef("Sq")
    Scrivi "getref:" & f(3)
End Sub
