# Array reads and writes.
import time
def main():
    n = 100000
    a = [0] * n
    for k in range(1, 21):
        for i in range(0, n):
            a[i] = a[i] + i
    s = 0
    for i in range(0, n):
        s = s + a[i]
    return s
t0 = time.process_time()
r = main()
print(r, time.process_time() - t0)
