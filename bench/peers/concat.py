# String building: 1,000,000 pieces gathered in a list and joined.
def main():
    parts = []
    for i in range(1, 1000001):
        parts.append("ab" + str(i % 10))
    return len("".join(parts))
print(main())
