Sub Main()
Dim a(10), i
For i = 1 To 10 Step 2
  a(i) = i * 2 & "x"
Next
End Sub
