# Sieve of Eratosthenes up to 2,000,000.
import time
def main():
    n = 2000000
    flags = [False] * (n + 1)
    for i in range(2, n + 1):
        flags[i] = True
    count = 0
    for i in range(2, n + 1):
        if flags[i]:
            count = count + 1
            for k in range(i + i, n + 1, i):
                flags[k] = False
    return count
t0 = time.process_time()
r = main()
print(r, time.process_time() - t0)
