' Exists followed by a read, a write or an Add of the same key finds what the dictionary holds
' at that moment, whatever changed in between: another key of the same text added, the key
' removed, renamed or cleared, the variable holding the key appended to.
' expect: found:1 11 2
' expect: added:True 5 457
' expect: sametext:457 1
' expect: readadds:True 4 True
' expect: removed:False 1 b
' expect: appended:False True 5
' expect: renamed:False True 5
' expect: cleared:True 1
' expect: folded:True Z 1
Sub Main()
    Dim d, k, j, t, e
    Set d = CreateObject("Scripting.Dictionary")
    d("a") = 1
    d("b") = 2
    k = "a" & ""
    If d.Exists(k) Then d(k) = d(k) + 10
    Scrivi "found:" & d("a") - 10 & " " & d(k) & " " & d.Count
    k = "c" & ""
    If Not d.Exists(k) Then d.Add k, 5
    On Error Resume Next
    d.Add k, 6
    e = Err.Number
    On Error GoTo 0
    Scrivi "added:" & d.Exists("c") & " " & d(k) & " " & e
    ' A miss, then the same text added through another variable: Add must see it.
    k = "x" & ""
    j = "x" & ""
    If d.Exists(k) Then Scrivi "?"
    d.Add j, 1
    On Error Resume Next
    d.Add k, 2
    e = Err.Number
    On Error GoTo 0
    Scrivi "sametext:" & e & " " & d(k)
    ' A miss, then a read: the key is added with an empty item.
    k = "y" & ""
    If d.Exists(k) Then Scrivi "?"
    Scrivi "readadds:" & IsEmpty(d(k)) & " " & d.Count - 1 & " " & d.Exists("y")
    ' Found, then removed: the next write adds it again, at the end.
    k = "b" & ""
    If d.Exists(k) Then d.Remove k
    t = d.Exists(k)
    d(k) = 1
    e = d.Keys
    Scrivi "removed:" & t & " " & d(k) & " " & e(UBound(e))
    ' Found, then the variable appended to: a new text, not the one found.
    k = "c" & ""
    t = d.Exists(k)
    k = k & "c"
    Scrivi "appended:" & d.Exists(k) & " " & t & " " & d.Count
    ' Found, then renamed: the old text is gone.
    k = "a" & ""
    t = d.Exists(k)
    d.Key("a") = "aa"
    Scrivi "renamed:" & d.Exists(k) & " " & d.Exists("aa") & " " & d.Count
    ' Found, then cleared: a read adds it again.
    If d.Exists(k & "a") Then d.RemoveAll
    k = "aa" & ""
    Scrivi "cleared:" & IsEmpty(d(k)) & " " & d.Count
    ' The text compare mode finds a key by any case, before and after the first lookup.
    Set d = CreateObject("Scripting.Dictionary")
    d.CompareMode = 1
    d.Add "Zeta", "Z"
    k = "ZETA" & ""
    Scrivi "folded:" & d.Exists(k) & " " & d(k) & " " & d.Count
End Sub
