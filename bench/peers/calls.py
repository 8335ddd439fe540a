# Function calls.
import time
def add1(x):
    return x + 1
def main():
    s = 0
    for i in range(1, 3000001):
        s = add1(s)
    return s
t0 = time.process_time()
r = main()
print(r, time.process_time() - t0)
