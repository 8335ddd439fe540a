Set d = CreateObject("Scripting.Dictionary")
Do
d.Add i, Space(100)
i = i + 1
Loop
