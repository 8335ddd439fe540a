Sub P()
ExecuteGlobal "P"
End Sub
P
