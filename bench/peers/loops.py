# Nested loops with arithmetic (same program as the Quillex and Lua versions).
import time
def main():
    s = 0
    for i in range(1, 3001):
        for j in range(1, 3001):
            s = s + (i * j) % 7
    return s
t0 = time.process_time()
r = main()
print(r, time.process_time() - t0)
