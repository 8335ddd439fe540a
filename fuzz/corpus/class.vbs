Class C
 Private m
 Public Default Property Get V()
  V = m
 End Property
 Property Let V(x)
  m = x
 End Property
End Class
Set o = New C
o.V = 5
