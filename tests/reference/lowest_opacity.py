# The lowest opacity tables of tests/core/ContrastTest.cpp (LowestPassingOpacity), worked
# out from the WCAG 2 formulas alone: python3 lowest_opacity.py
def lin(c):
    v = c / 255
    return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4


def lum(c):
    return 0.2126 * lin(c[0]) + 0.7152 * lin(c[1]) + 0.0722 * lin(c[2])


def mix(t, b, a):  # a browser's 8-bit mix at a whole percent, rounded to nearest
    return tuple((a * x + (100 - a) * y + 50) // 100 for x, y in zip(t, b))


def ratio(p, q):
    hi, lo = max(lum(p), lum(q)), min(lum(p), lum(q))
    return (hi + 0.05) / (lo + 0.05)


def lowest(t, b, m):
    found = -1
    for a in range(100, -1, -1):
        if ratio(mix(t, b, a), b) < m:
            break
        found = a
    return found


def rgb(s):
    return tuple(int(s[i:i + 2], 16) for i in (0, 2, 4))


for t, b, m in [("000000", "ffffff", 4.5), ("000000", "ffffff", 7), ("ffffff", "000000", 4.5),
                ("ffffff", "000000", 7), ("1e90ff", "000000", 4.5), ("1e90ff", "000000", 7),
                ("1e90ff", "ffffff", 4.5), ("767676", "ffffff", 4.5), ("777777", "ffffff", 4.5),
                ("ffffff", "ffffff", 4.5), ("000000", "ffffff", 21), ("ff0000", "0000ff", 1.2),
                ("ff0000", "0000ff", 2.0)]:
    print(f"#{t} on #{b} at {m}:1 -> {lowest(rgb(t), rgb(b), m)}")
