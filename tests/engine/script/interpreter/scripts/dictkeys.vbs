' Dictionary keys of each kind stay apart (texts, numbers of any subtype, Empty, objects),
' through adding, reading, renaming and removing, and under the text compare mode.
' expect: kinds:6 uno due tre quattro cinque sei
' expect: same:dieci dieci 6
' expect: rekey:True False tre
' expect: remove:5 sei quattro False
' expect: text:2 b B True
' expect: missing:7 True
Sub Main()
    Dim d, o, t
    Set d = CreateObject("Scripting.Dictionary")
    Set o = CreateObject("Scripting.Dictionary")
    d.Add "1", "uno"
    d.Add 1, "due"
    d.Add "d1", "tre"
    d.Add "", "quattro"
    d.Add Empty, "cinque"
    d.Add o, "sei"
    Scrivi "kinds:" & d.Count & " " & d("1") & " " & d(1) & " " & d("d1") & " " & d("") & " " & d(Empty) & " " & d(o)
    d(CDbl(1)) = "dieci"
    Scrivi "same:" & d(CByte(1)) & " " & d(CLng(1)) & " " & d.Count
    d.Key("d1") = "nuova"
    Scrivi "rekey:" & d.Exists("nuova") & " " & d.Exists("d1") & " " & d("nuova")
    d.Remove 1
    Scrivi "remove:" & d.Count & " " & d(o) & " " & d("") & " " & d.Exists(1)
    Set t = CreateObject("Scripting.Dictionary")
    t.CompareMode = 1
    t.Add "Chiave", "a"
    t("CHIAVE") = "b"
    t.Add 5, "B"
    Scrivi "text:" & t.Count & " " & t("chiave") & " " & t(5) & " " & t.Exists("cHiAvE")
    t("nuova") = t("nuova") & ""
    Scrivi "missing:" & d.Count + 2 & " " & t.Exists("NUOVA")
End Sub
