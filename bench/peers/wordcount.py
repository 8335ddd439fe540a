# Word count of 2,000,000 words (4999 distinct) in a dict.
def main():
    d = {}
    for i in range(1, 2000001):
        w = "w" + str((i * 37) % 4999)
        d[w] = d.get(w, 0) + 1
    return "%d:%d:%d" % (len(d), d["w0"], d["w4998"])
print(main())
