' expect: if:2
' expect: single:yes|no
' expect: select:uno|due-tre|due-tre|range|is|else?
' expect: for:1 3 5 7 9
' expect: down:3 2 1
' expect: frac:0,5 1 1,5
' expect: nested:11 12 21 22
' expect: exitfor:4
' expect: do:5
' expect: until:3
' expect: post:1
' expect: while:4
' expect: exitdo:7
' expect: with:abc
' expect: cont:6
' expect: colon:1 2
Sub Main()
    Dim x, s, i, j
    x = 2
    If x = 1 Then
        Scrivi "if:1"
    ElseIf x = 2 Then
        Scrivi "if:2"
    Else
        Scrivi "if:else"
    End If
    If x > 1 Then s = "yes" Else s = "no"
    If x > 5 Then s = s & "|never" Else s = s & "|no"
    Scrivi "single:" & s
    s = ""
    For Each x In Array(1, 2, 3, 7.5, 42, Null)
        Select Case x
            Case 1: s = s & "uno"
            Case 2, 3
                s = s & "|due-tre"
            Case 5 To 8
                s = s & "|range"
            Case Is > 40
                s = s & "|is"
            Case Else
                s = s & "|else"
        End Select
    Next
    Scrivi "select:" & s & "?"
    s = ""
    For i = 1 To 10 Step 2
        s = s & " " & i
    Next
    Scrivi "for:" & Mid(s, 2)
    s = ""
    For i = 3 To 1 Step -1: s = s & " " & i: Next
    Scrivi "down:" & Mid(s, 2)
    s = ""
    For i = 0.5 To 1.5 Step 0.5
        s = s & " " & i
    Next
    Scrivi "frac:" & Mid(s, 2)
    s = ""
    For i = 1 To 2
        For j = 1 To 2
            s = s & " " & i & j
        Next
    Next
    Scrivi "nested:" & Mid(s, 2)
    For i = 1 To 10
        If i = 4 Then Exit For
    Next
    Scrivi "exitfor:" & i
    i = 0
    Do While i < 5
        i = i + 1
    Loop
    Scrivi "do:" & i
    i = 0
    Do Until i = 3
        i = i + 1
    Loop
    Scrivi "until:" & i
    i = 0
    Do
        i = i + 1
    Loop While i < 0
    Scrivi "post:" & i
    i = 0
    While i < 4
        i = i + 1
    Wend
    Scrivi "while:" & i
    i = 0
    Do
        i = i + 1
        If i = 7 Then Exit Do
    Loop
    Scrivi "exitdo:" & i
    Dim d
    Set d = CreateObject("Scripting.Dictionary")
    With d
        .Add "k", "abc"
        Scrivi "with:" & .Item("k")
    End With
    i = 1 + _
        2 + _
        3
    Scrivi "cont:" & i
    i = 1: j = 2: Scrivi "colon:" & i & " " & j
End Sub
