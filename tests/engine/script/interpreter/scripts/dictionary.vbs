' expect: count:3
' expect: item:due
' expect: exists:True False
' expect: keys:a b c
' expect: items:uno due tre
' expect: dup:457
' expect: missing:32811
' expect: autoadd:4 True
' expect: remove:3
' expect: text:X
' expect: numkey:uno
' expect: foreach:a,b,c,
' expect: set:DUE
' expect: mode:1 2 0
Sub Main()
    Dim d, k, s, e
    Set d = CreateObject("Scripting.Dictionary")
    d.Add "a", "uno"
    d.Add "b", "due"
    d("c") = "tre"
    Scrivi "count:" & d.Count
    Scrivi "item:" & d.Item("b")
    Scrivi "exists:" & d.Exists("a") & " " & d.Exists("z")
    Scrivi "keys:" & Join(d.Keys, " ")
    Scrivi "items:" & Join(d.Items, " ")
    On Error Resume Next
    d.Add "a", "x"
    Scrivi "dup:" & Err.Number
    Err.Clear
    d.Remove "zz"
    Scrivi "missing:" & Err.Number
    On Error GoTo 0
    e = d("nuovo")
    Scrivi "autoadd:" & d.Count & " " & IsEmpty(e)
    d.Remove "nuovo"
    Scrivi "remove:" & d.Count
    Dim t
    Set t = CreateObject("Scripting.Dictionary")
    t.CompareMode = 1
    t.Add "Key", "X"
    Scrivi "text:" & t("KEY")
    Dim n
    Set n = CreateObject("Scripting.Dictionary")
    n.Add 1, "uno"
    Scrivi "numkey:" & n(CLng(1))
    s = ""
    For Each k In d
        s = s & k & ","
    Next
    Scrivi "foreach:" & s
    d("b") = "DUE"
    Scrivi "set:" & d("b")
    Dim m
    Set m = CreateObject("Scripting.Dictionary")
    m.CompareMode = 2
    Scrivi "mode:" & t.CompareMode & " " & m.CompareMode & " " & d.CompareMode
End Sub
