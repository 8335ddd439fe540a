s = "x = Eval(s)"
x = Eval(s)
