# Word count of 2,000,000 words of two or three syllables in a dict.
def main():
    s = ["ba", "ce", "di", "fo", "gu", "la", "me", "ni", "po", "ru",
         "sa", "te", "vi", "zo", "ca", "de", "li", "mo", "nu", "ta"]
    d = {}
    for i in range(1, 2000001):
        k = (i * 37) % 8009
        w = s[k % 20] + s[(k // 20) % 20]
        if k % 2 == 0:
            w += s[(k // 400) % 20]
        d[w] = d.get(w, 0) + 1
    return "%d:%d:%d" % (len(d), d["bababa"], d["ceba"])
print(main())
