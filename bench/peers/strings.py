# String building in Python's idiom: the pieces gathered in a list and joined, as Quillex
# appends to its text in place.
import time
def main():
    parts = []
    for i in range(1, 20001):
        parts.append("ab" + str(i % 10))
    return len("".join(parts))
t0 = time.process_time()
r = main()
print(r, time.process_time() - t0)
