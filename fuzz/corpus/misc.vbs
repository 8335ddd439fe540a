Do While i < 10: i = i + 1: Loop
While False
Wend
Do
Loop Until True
ReDim Preserve a(3, 4)
Erase a
Const k = -5
Execute "x = 1"
Call f(1, , 3)
f (1) + 2, 3
