' A text key looked up again by the same text finds its item after the dictionary changed.
' expect: moved:2 2 12 False 12 2
' expect: renamed:/12 3 q,c,b
' expect: emptied:/1
' expect: readded:False 7 1
Sub Main()
    Dim d, k, k2, x, y
    Set d = CreateObject("Scripting.Dictionary")
    d("a") = 1
    d("b") = 2
    d("c") = 3
    k = "b" & ""
    x = d(k)
    d.Remove "a"
    y = d(k)
    d(k) = d(k) + 10
    k2 = k
    k = k & "z"
    Scrivi "moved:" & x & " " & y & " " & d("b") & " " & d.Exists("bz") & " " & d(k2) & " " & d.Count
    d.Key("b") = "q"
    Scrivi "renamed:" & d(k2) & "/" & d("q") & " " & d.Count & " " & Join(d.Keys, ",")
    d.RemoveAll
    Scrivi "emptied:" & d(k2) & "/" & d.Count
    d(k2) = 5
    d.Remove k2
    d("x") = 7
    Scrivi "readded:" & d.Exists(k2) & " " & d("x") & " " & d.Count
End Sub
