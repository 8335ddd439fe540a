a = Array()
For i = 1 To 200000
a = Array(a)
Next
a = Empty
