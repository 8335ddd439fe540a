# A 600 x 600 array (a list of rows) filled and summed, 30 rounds.
def main():
    a = [[0] * 600 for _ in range(600)]
    s = 0
    for r in range(1, 31):
        for i in range(600):
            row = a[i]
            for j in range(600):
                row[j] = i + j + r
        for i in range(600):
            row = a[i]
            for j in range(600):
                s = s + row[j]
    return s
print(main())
