# Nested loops of Double arithmetic, 6000 x 6000.
import math
def main():
    s = 0.0
    for i in range(1, 6001):
        x = i / 3
        for j in range(1, 6001):
            s = s + x * j - j / 7
    return math.trunc(s)
print(main())
