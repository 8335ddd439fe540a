# String building by repeated concatenation.
import time
def main():
    s = ""
    for i in range(1, 20001):
        s = s + "ab" + str(i % 10)
    return len(s)
t0 = time.process_time()
r = main()
print(r, time.process_time() - t0)
