Select Case x
Case 1, 2 To 5, Is > 9
 y = 1
Case Else
 y = 2
End Select
If a Then b = 1 Else c = 2
On Error Resume Next
With d
 .e = #1/2/2003#
End With
